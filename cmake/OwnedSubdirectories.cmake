# Adds every immediate subfolder of the current source folder that has a CMakeLists.txt, so that
# each folder is owned by its own CMakeLists.txt and nobody edits a shared list to add one.
function(add_owned_subdirectories)
    file(GLOB children LIST_DIRECTORIES true ${CMAKE_CURRENT_SOURCE_DIR}/*)
    foreach(child ${children})
        if(IS_DIRECTORY ${child} AND EXISTS ${child}/CMakeLists.txt)
            add_subdirectory(${child})
        endif()
    endforeach()
endfunction()
