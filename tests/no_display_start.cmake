# Starts Tarnvel once with the display variables unset and once with them set but empty, and
# expects each start to print the one explaining line and to end with status 2. Then names
# displays that cannot be reached (an X display without a server, a Wayland socket without a
# compositor, a platform that does not exist): each must end with its one line and status 2,
# not with the toolkit's abort.
#   cmake -DTARNVEL=path/to/tarnvel -P no_display_start.cmake
include(${CMAKE_CURRENT_LIST_DIR}/expect_start.cmake)

set(variables DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM)
set(unset_args "")
set(empty_args "")
foreach(variable IN LISTS variables)
    list(APPEND unset_args --unset=${variable})
    list(APPEND empty_args ${variable}=)
endforeach()
foreach(case unset empty)
    tarnvel_expect_start(NAME "display variables ${case}" ENV ${${case}_args} STATUS 2
        STDOUT "^$" STDERR "^tarnvel: no display is available[^\n]*\n$")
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
    tarnvel_expect_start(NAME "unreachable display (${case})" ENV ${${case}} STATUS 2
        STDOUT "^$" STDERR "^tarnvel: cannot open the display \\([^\n]*\\); [^\n]*\n$")
endforeach()
# The toolkit's own option names a platform as well.
tarnvel_expect_start(NAME "unknown -platform" ENV ${unset_args} STATUS 2 STDOUT "^$"
    STDERR "^tarnvel: cannot open the display \\([^\n]*-platform \"tarnvel-none\"\\); [^\n]*\n$"
    ARGS -platform tarnvel-none)
file(REMOVE_RECURSE "${runtime}")
