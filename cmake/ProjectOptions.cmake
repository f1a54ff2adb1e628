# One place for the language standard, warnings and sanitizers of every target.
option(STOWHOLD_WERROR "Treat warnings as errors" OFF)
option(STOWHOLD_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
# libFuzzer targets of tests/fuzz; needs clang (see the fuzz preset).
option(STOWHOLD_FUZZ "Build the libFuzzer targets, every target instrumented for them" OFF)

function(stowhold_target_options target)
    target_compile_features(${target} PUBLIC cxx_std_20)
    set_target_properties(${target} PROPERTIES CXX_EXTENSIONS OFF)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wconversion
                                             -Wno-sign-conversion -Wnon-virtual-dtor)
    if(STOWHOLD_WERROR)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
    if(STOWHOLD_SANITIZE)
        target_compile_options(${target} PUBLIC -fsanitize=address,undefined -fno-omit-frame-pointer
                                                -fno-sanitize-recover=undefined)
        target_link_options(${target} PUBLIC -fsanitize=address,undefined)
    endif()
    if(STOWHOLD_FUZZ)
        target_compile_options(${target} PUBLIC -fsanitize=fuzzer-no-link,address,undefined
                                                -fno-omit-frame-pointer)
        target_link_options(${target} PUBLIC -fsanitize=address,undefined)
    endif()
endfunction()

# A static library of one layer or subsystem; its folder is the include root.
function(stowhold_library target)
    add_library(${target} STATIC ${ARGN})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
    stowhold_target_options(${target})
endfunction()

# A GoogleTest executable registered with CTest.
function(stowhold_test target)
    add_executable(${target} ${ARGN})
    stowhold_target_options(${target})
    target_link_libraries(${target} PRIVATE stowhold_test_support stowhold_test_main GTest::gtest
                                            GTest::gmock)
    # The tests' main() sets TZ, LANG and the offscreen platform itself.
    gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60)
endfunction()
