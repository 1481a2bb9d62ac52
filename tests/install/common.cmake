# What the install and package tests share: running a command and checking a condition.

# Runs the command and fails with its output unless it succeeds; its standard output in `output`.
function(run)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err
        TIMEOUT 300)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "${ARGN}: ${status}\n${out}${err}")
    endif()
    set(output "${out}" PARENT_SCOPE)
endfunction()

# Fails with `what` unless `condition`, a list of the words of an if() condition, holds.
function(check condition what)
    if(${condition})
    else()
        message(FATAL_ERROR "${what}")
    endif()
endfunction()
