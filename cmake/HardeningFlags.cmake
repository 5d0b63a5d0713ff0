# The Linux programs are hardened as Debian builds its packages: dpkg-buildflags' hardening set,
# every feature of it, or the same set where dpkg-buildflags is missing. The optimisation and
# debugging flags stay the build type's; the checked buffer calls need the optimiser, so they are
# asked for only in the optimised builds.
set(hardening_compile -fstack-protector-strong -Wformat -Werror=format-security)
set(hardening_preprocess -D_FORTIFY_SOURCE=2)
set(hardening_link -Wl,-z,relro -Wl,-z,now)

find_program(LUMERA_DPKG_BUILDFLAGS dpkg-buildflags)
mark_as_advanced(LUMERA_DPKG_BUILDFLAGS)
if(LUMERA_DPKG_BUILDFLAGS)
    foreach(set compile:CXXFLAGS preprocess:CPPFLAGS link:LDFLAGS)
        string(REPLACE ":" ";" set ${set})
        list(GET set 0 kind)
        list(GET set 1 flag)
        # Run from the source folder, its paths in the debugging information are relative.
        execute_process(
            COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                    ${LUMERA_DPKG_BUILDFLAGS} --get ${flag}
            WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
            OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE failed)
        if(NOT failed)
            separate_arguments(flags UNIX_COMMAND "${flags}")
            list(FILTER flags EXCLUDE REGEX "^-(g[0-9]*|O[0-9sgz]?)$")
            set(hardening_${kind} ${flags})
        endif()
    endforeach()
endif()

add_compile_options(${hardening_compile})
set(optimised $<CONFIG:Release,RelWithDebInfo,MinSizeRel>)
foreach(flag -U_FORTIFY_SOURCE ${hardening_preprocess})
    if(flag MATCHES "^-[DU]_FORTIFY_SOURCE")
        add_compile_options($<${optimised}:${flag}>)
    else()
        add_compile_options(${flag})
    endif()
endforeach()
add_link_options(${hardening_link})
