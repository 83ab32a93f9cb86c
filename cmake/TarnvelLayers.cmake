# Helpers shared by the layers' CMakeLists.

# Includes name the layer they reach into ("core/band_plan.h"). Each layer gets an include root
# in the build tree that holds a link to that layer's folder and nothing else, so a file can only
# reach the headers of the layers its target links: a core file that includes a GUI header fails
# to build.
function(tarnvel_layer_include_root target layer)
    set(root ${CMAKE_CURRENT_BINARY_DIR}/include)
    file(MAKE_DIRECTORY ${root})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${root}/${layer} SYMBOLIC)
    target_include_directories(${target} PUBLIC ${root})
endfunction()

function(tarnvel_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
    if(TARNVEL_WERROR)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
endfunction()
