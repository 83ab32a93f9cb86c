# Starts Tarnvel with options that it must answer by itself, with every display variable unset:
# a wrong name or channel must be refused with its one line and status 2 before anything looks
# for a display, and help and the version must not need one.
#   cmake -DTARNVEL=path/to/tarnvel -P options_start.cmake
set(no_display --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM)

function(expect_start status stdout_regex stderr_regex)
    execute_process(
        COMMAND ${CMAKE_COMMAND} -E env ${no_display} ${TARNVEL} ${ARGN}
        RESULT_VARIABLE got
        OUTPUT_VARIABLE out
        ERROR_VARIABLE err
        TIMEOUT 60)
    if(NOT got STREQUAL "${status}")
        message(FATAL_ERROR "tarnvel ${ARGN}: exit status '${got}', expected ${status}\n${err}")
    endif()
    if(NOT out MATCHES "${stdout_regex}")
        message(FATAL_ERROR "tarnvel ${ARGN}: unexpected standard output:\n${out}")
    endif()
    if(NOT err MATCHES "${stderr_regex}")
        message(FATAL_ERROR "tarnvel ${ARGN}: unexpected standard error:\n${err}")
    endif()
endfunction()

# One line each, and nothing else.
expect_start(2 "^$" "^tarnvel: no radio format is called \"NoSuchFormat\"; the closest are [^\n]*\n$"
    --format NoSuchFormat --band 1)
expect_start(2 "^$" "^tarnvel: LTE has no band \"99\"; the closest are [^\n]*\n$"
    --format LTE --band 99)
expect_start(2 "^$"
    "^tarnvel: GSM 850 has no channel 1 \\(Valid Channels: 128-251\\)\n$"
    --format gsm --band "GSM 850" --channel 1)
expect_start(2 "^$" "^tarnvel: LTE Band 1 has no UL channel 5 \\(Valid Channels: [^\n]*\\)\n$"
    --format lte --band 1 --channel 5 --ul)
expect_start(2 "^$" "^tarnvel: Unknown option 'no-such-option' [^\n]*\n$" --no-such-option)

expect_start(0 "^Usage: tarnvel \\[options\\]\n.*--format <F>.*--power" "^$" --help)
expect_start(0 "^tarnvel [0-9.]+[A-Za-z0-9]*, released [0-9]+-[0-9]+-[0-9]+\n$" "^$" --version)
