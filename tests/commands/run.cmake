# Runs fyr-razv once in a fresh folder and compares what it prints, its exit status and, when asked,
# the script it writes with the expected files.
#   TOOL, ARGS (a ;-list), STATUS, and any of STDOUT, STDERR (expected files), SCRIPT (an expected
#   script, compared with the file of that name written into the folder), FILES (a ;-list of expected
#   files, each compared with the file of its name written into the folder; a PDF by its text and its
#   page count, as pdftotext and pdfinfo of PDFTOTEXT's folder read them, which show a reader what
#   changed where its bytes would not).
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

foreach(file IN LISTS FILES)
    get_filename_component(name "${file}" NAME)
    get_filename_component(extension "${file}" LAST_EXT)
    set(written "${folder}/${name}")
    if(extension STREQUAL ".txt" AND name MATCHES "^(.*\\.pdf)\\.txt$")
        # The expected text of a PDF: its page count on the first line, then what pdftotext reads.
        set(pdf "${folder}/${CMAKE_MATCH_1}")
        if(NOT EXISTS "${pdf}")
            message(FATAL_ERROR "no ${CMAKE_MATCH_1} written")
        endif()
        execute_process(COMMAND pdfinfo "${pdf}" OUTPUT_VARIABLE info RESULT_VARIABLE failed)
        execute_process(COMMAND pdftotext -enc UTF-8 "${pdf}" - OUTPUT_VARIABLE text RESULT_VARIABLE failed2)
        if(failed OR failed2)
            message(FATAL_ERROR "poppler cannot read ${pdf}")
        endif()
        string(REGEX MATCH "Pages: *([0-9]+)" pages "${info}")
        file(WRITE "${written}" "pages ${CMAKE_MATCH_1}\n${text}")
    endif()
    if(NOT EXISTS "${written}")
        message(FATAL_ERROR "no ${name} written")
    endif()
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${written}" "${file}" RESULT_VARIABLE different)
    if(different)
        message(FATAL_ERROR "${name} differs from ${file}")
    endif()
endforeach()
