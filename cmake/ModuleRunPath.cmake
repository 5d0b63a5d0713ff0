# Every program of the build folder finds the modules folder along its run path, given from the
# program's own folder ($ORIGIN): the programs then hold no path of the build folder, and are the
# same whichever folder built them. The installed programs find their modules without one.

# The programs defined in folder `dir` and the folders below it.
function(lumera_programs_below dir out)
    set(programs)
    get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target ${targets})
        get_target_property(type ${target} TYPE)
        if(type STREQUAL EXECUTABLE)
            list(APPEND programs ${target})
        endif()
    endforeach()
    get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
    foreach(subdir ${subdirs})
        lumera_programs_below(${subdir} below)
        list(APPEND programs ${below})
    endforeach()
    set(${out} ${programs} PARENT_SCOPE)
endfunction()

lumera_programs_below(${CMAKE_SOURCE_DIR} lumera_programs)
foreach(program ${lumera_programs})
    get_target_property(folder ${program} RUNTIME_OUTPUT_DIRECTORY)
    if(NOT folder)
        get_target_property(folder ${program} BINARY_DIR)
    endif()
    file(RELATIVE_PATH to_modules ${folder} ${LUMERA_MODULE_BUILD_DIR})
    set_target_properties(${program} PROPERTIES BUILD_RPATH "$ORIGIN/${to_modules}")
endforeach()
