# Starts Tarnvel once with the display variables unset and once with them set but empty, and
# expects each start to print the one explaining line and to end with status 2.
#   cmake -DTARNVEL=path/to/tarnvel -P no_display_start.cmake
set(variables DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM)
set(unset_args "")
set(empty_args "")
foreach(variable IN LISTS variables)
    list(APPEND unset_args --unset=${variable})
    list(APPEND empty_args ${variable}=)
endforeach()

foreach(case unset empty)
    execute_process(
        COMMAND ${CMAKE_COMMAND} -E env ${${case}_args} ${TARNVEL}
        RESULT_VARIABLE status
        OUTPUT_VARIABLE out
        ERROR_VARIABLE err
        TIMEOUT 60)
    if(NOT status STREQUAL "2")
        message(FATAL_ERROR "display variables ${case}: exit status '${status}', expected 2\n${err}")
    endif()
    if(NOT out STREQUAL "")
        message(FATAL_ERROR "display variables ${case}: unexpected standard output:\n${out}")
    endif()
    if(NOT err MATCHES "^tarnvel: no display is available[^\n]*\n$")
        message(FATAL_ERROR "display variables ${case}: expected one line about the display, got:\n${err}")
    endif()
endforeach()
