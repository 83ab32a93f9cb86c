# What the start-up scripts share: starting Tarnvel in a given environment and checking its exit
# status and both of its outputs.
#   tarnvel_expect_start(NAME what ENV var=value|--unset=var... STATUS n STDOUT regex
#                        STDERR regex [ARGS argument...])
function(tarnvel_expect_start)
    cmake_parse_arguments(ARG "" "NAME;STATUS;STDOUT;STDERR" "ENV;ARGS" ${ARGN})
    execute_process(
        COMMAND ${CMAKE_COMMAND} -E env ${ARG_ENV} ${TARNVEL} ${ARG_ARGS}
        RESULT_VARIABLE status
        OUTPUT_VARIABLE out
        ERROR_VARIABLE err
        TIMEOUT 60)
    if(NOT status STREQUAL "${ARG_STATUS}")
        message(FATAL_ERROR "${ARG_NAME}: exit status '${status}', expected ${ARG_STATUS}\n${err}")
    endif()
    if(NOT out MATCHES "${ARG_STDOUT}")
        message(FATAL_ERROR "${ARG_NAME}: unexpected standard output:\n${out}")
    endif()
    if(NOT err MATCHES "${ARG_STDERR}")
        message(FATAL_ERROR "${ARG_NAME}: unexpected standard error:\n${err}")
    endif()
endfunction()
