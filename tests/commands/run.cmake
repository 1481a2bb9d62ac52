# Runs fyr-razv once in a fresh folder and compares what it prints, its exit status and, when asked,
# the script it writes with the expected files.
#   TOOL, ARGS (a ;-list), STATUS, and any of STDOUT, STDERR (expected files), SCRIPT (an expected
#   script, compared with the file of that name written into the folder).
set(folder "${WORK}")
file(REMOVE_RECURSE "${folder}")
file(MAKE_DIRECTORY "${folder}")
file(WRITE "${folder}/Fyr_ini.txt" "15359\n")
execute_process(COMMAND "${TOOL}" ${ARGS} WORKING_DIRECTORY "${folder}" RESULT_VARIABLE status
    OUTPUT_FILE "${folder}/stdout" ERROR_FILE "${folder}/stderr")
if(NOT status STREQUAL STATUS)
    message(FATAL_ERROR "exit status ${status}, expected ${STATUS}")
endif()
foreach(stream STDOUT STDERR)
    if(${stream})
        string(TOLOWER ${stream} name)
        execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${folder}/${name}" "${${stream}}"
            RESULT_VARIABLE different)
        if(different)
            file(READ "${folder}/${name}" got)
            message(FATAL_ERROR "${name} differs from ${${stream}}:\n${got}")
        endif()
    endif()
endforeach()
if(SCRIPT)
    get_filename_component(name "${SCRIPT}" NAME)
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${folder}/${name}" "${SCRIPT}"
        RESULT_VARIABLE different)
    if(different)
        message(FATAL_ERROR "the script ${name} differs from the expected one")
    endif()
endif()
