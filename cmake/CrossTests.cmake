# The unit suites of a Windows build, run under Wine (the toolchain's emulator). GoogleTest is
# built for the target from Debian's sources, and each suite is one test, so that Wine starts
# once per suite rather than once per case.
set(googletest_source /usr/src/googletest CACHE PATH "GoogleTest's sources")
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
add_subdirectory(${googletest_source} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
foreach(lib gtest gtest_main gmock gmock_main)
    # Their code is not ours: our warning options stay off it.
    set_target_properties(${lib} PROPERTIES COMPILE_OPTIONS -w)
endforeach()

function(gtest_discover_tests target)
    add_test(NAME ${target} COMMAND ${target})
    set_tests_properties(${target} PROPERTIES TIMEOUT 300)
endfunction()

# lumera_wine_suite(<target> <sources...> LIBRARIES <libraries...>): a suite that needs no Qt,
# with GoogleTest's main.
function(lumera_wine_suite target)
    cmake_parse_arguments(PARSE_ARGV 1 suite "" "" "LIBRARIES")
    add_executable(${target} ${suite_UNPARSED_ARGUMENTS})
    target_link_libraries(${target} PRIVATE ${suite_LIBRARIES} GTest::gmock GTest::gtest_main)
    gtest_discover_tests(${target})
endfunction()
