# Helpers that give every target of ours the same warnings and layout.

set(QE_WARNINGS -Wall -Wextra -Werror -Wshadow -Wnon-virtual-dtor -Wold-style-cast)
# GCC 12 reports -Wrestrict on std::string concatenation at -O3 where no overlap can happen.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    list(APPEND QE_WARNINGS -Wno-restrict)
endif()

# qe_library(NAME SOURCES... [DEPS ...]): a library for one folder; the folder's parent is the include root.
function(qe_library name)
    cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;PRIVATE_DEPS" ${ARGN})
    add_library(${name} STATIC ${ARG_SOURCES})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_compile_options(${name} PRIVATE ${QE_WARNINGS})
    target_link_libraries(${name} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
endfunction()

# qe_test(NAME SOURCES... DEPS ...): a GoogleTest binary whose cases CTest lists one by one.
function(qe_test name)
    if(NOT QE_TESTS)
        return()
    endif()
    cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_compile_options(${name} PRIVATE ${QE_WARNINGS})
    target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gtest_main)
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60)
endfunction()
