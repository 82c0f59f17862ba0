# The game ships as one shared library, libcookinggame.so, which the Java host loads. Each
# subsystem library calls cook_add_to_game(<target>) once it is defined; the library is linked
# at the end of the top-level CMakeLists from every target added that way, whole-archive, so
# that the JNI exports and JNI_OnLoad of every subsystem stay in it.
function(cook_add_to_game target)
    set_property(GLOBAL APPEND PROPERTY COOK_GAME_TARGETS ${target})
endfunction()

function(cook_define_game_library)
    get_property(targets GLOBAL PROPERTY COOK_GAME_TARGETS)
    if(NOT targets)
        return()
    endif()
    add_library(cookinggame SHARED ${CMAKE_SOURCE_DIR}/cmake/game_library.cpp)
    # Each archive goes in whole ahead of the ordinary link line, which still lists the targets for
    # their own dependencies (an archive listed again there adds nothing).
    foreach(t IN LISTS targets)
        target_link_options(cookinggame PRIVATE
            "LINKER:--whole-archive" "$<TARGET_FILE:${t}>" "LINKER:--no-whole-archive")
        target_link_libraries(cookinggame PRIVATE ${t})
    endforeach()
    target_link_options(cookinggame PRIVATE -Wl,--no-undefined)
endfunction()
