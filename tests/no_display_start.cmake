# Starts Tarnvel once with the display variables unset and once with them set but empty, and
# expects each start to print the one explaining line and to end with status 2. Then names
# displays that cannot be reached (an X display without a server, a Wayland socket without a
# compositor, a platform that does not exist): each must end with its one line and status 2,
# not with the toolkit's abort.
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

# A private runtime folder, so that the Wayland socket named below surely does not exist.
string(RANDOM LENGTH 12 tag)
set(runtime "${CMAKE_CURRENT_BINARY_DIR}/no-display-${tag}")
file(MAKE_DIRECTORY "${runtime}")
file(CHMOD "${runtime}" DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
set(x11 --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM DISPLAY=:7931)
set(wayland --unset=DISPLAY QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=tarnvel-no-such-display
    XDG_RUNTIME_DIR=${runtime})
set(wayland_unnamed --unset=DISPLAY --unset=QT_QPA_PLATFORM
    WAYLAND_DISPLAY=tarnvel-no-such-display XDG_RUNTIME_DIR=${runtime})
set(platform --unset=DISPLAY --unset=WAYLAND_DISPLAY QT_QPA_PLATFORM=tarnvel-no-such-platform)
foreach(case x11 wayland wayland_unnamed platform)
    execute_process(
        COMMAND ${CMAKE_COMMAND} -E env ${${case}} ${TARNVEL}
        RESULT_VARIABLE status
        OUTPUT_VARIABLE out
        ERROR_VARIABLE err
        TIMEOUT 60)
    if(NOT status STREQUAL "2")
        message(FATAL_ERROR "unreachable display (${case}): exit status '${status}', expected 2\n${err}")
    endif()
    if(NOT out STREQUAL "")
        message(FATAL_ERROR "unreachable display (${case}): unexpected standard output:\n${out}")
    endif()
    if(NOT err MATCHES "^tarnvel: cannot open the display \\([^\n]*\\); [^\n]*\n$")
        message(FATAL_ERROR "unreachable display (${case}): expected one line about the display, got:\n${err}")
    endif()
endforeach()
file(REMOVE_RECURSE "${runtime}")
