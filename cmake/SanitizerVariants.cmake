# Sanitizer variants of our own code for the checking runs of scripts/test.
#
# Each variant is an instrumented copy of our targets (core, virtual organ, link and UI, test support
# and test programs) that links the ONE uninstrumented orvane_juce of this build tree, so that no
# sanitizer run compiles JUCE again. ASan, UBSan and TSan all accept uninstrumented libraries; TSan
# still sees JUCE's locks, because it intercepts the pthread calls behind them, and it gets juce_core
# instrumented (below) to see JUCE's threads end.
#
# The copies are not part of `all`. Each test program is one CTest test labelled with its variant
# (asan, tsan); build the `sanitizer_checks` target first, then `ctest -L "^(asan|tsan)$"`.

# The test programs' imported targets are seen only where they were found: find them here too.
find_package(GTest REQUIRED)

set(ORVANE_VARIANT_FLAGS_asan -fsanitize=address,undefined -fno-sanitize-recover=all)
set(ORVANE_VARIANT_FLAGS_tsan -fsanitize=thread)
# Line tables are enough for the reports and compile faster than full debug information.
set(ORVANE_VARIANT_COMMON_FLAGS -O1 -g1 -fno-omit-frame-pointer)

set(ORVANE_VARIANT_RUNTIME_asan
    "ASAN_OPTIONS=detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1"
    "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1")
set(ORVANE_VARIANT_RUNTIME_tsan "TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1")

# Targets that are copied; links to them are redirected to the copies of the same variant.
get_property(ORVANE_VARIANT_LIBRARIES GLOBAL PROPERTY ORVANE_LIBRARIES)
list(APPEND ORVANE_VARIANT_LIBRARIES orvane_sim)
if(TARGET orvane_test_support)
    list(APPEND ORVANE_VARIANT_LIBRARIES orvane_test_support)
endif()
set(ORVANE_VARIANT_TARGETS ${ORVANE_VARIANT_LIBRARIES} core_tests e2e_tests)

# Replaces every target of ORVANE_VARIANT_TARGETS in the link list `var` by its copy.
function(orvane_redirect_links var variant)
    set(result)
    foreach(item IN LISTS ${var})
        foreach(target IN LISTS ORVANE_VARIANT_TARGETS)
            if(item STREQUAL target)
                set(item ${target}_${variant})
            elseif(item STREQUAL "$<LINK_ONLY:${target}>")
                set(item "$<LINK_ONLY:${target}_${variant}>")
            endif()
        endforeach()
        list(APPEND result "${item}")
    endforeach()
    set(${var} "${result}" PARENT_SCOPE)
endfunction()

# target_<variant>: the same sources, settings and links as target, instrumented.
function(orvane_add_variant target variant)
    set(copy ${target}_${variant})
    get_target_property(type ${target} TYPE)
    get_target_property(sourceDir ${target} SOURCE_DIR)
    get_target_property(sources ${target} SOURCES)
    set(absoluteSources)
    foreach(source IN LISTS sources)
        if(NOT IS_ABSOLUTE "${source}" AND NOT source MATCHES "^\\$<")
            set(source "${sourceDir}/${source}")
        endif()
        list(APPEND absoluteSources "${source}")
    endforeach()

    if(type STREQUAL "EXECUTABLE")
        add_executable(${copy} EXCLUDE_FROM_ALL ${absoluteSources})
        target_link_options(${copy} PRIVATE ${ORVANE_VARIANT_FLAGS_${variant}})
    else()
        add_library(${copy} STATIC EXCLUDE_FROM_ALL ${absoluteSources})
    endif()
    foreach(property INCLUDE_DIRECTORIES COMPILE_DEFINITIONS COMPILE_OPTIONS POSITION_INDEPENDENT_CODE
                     INTERFACE_INCLUDE_DIRECTORIES INTERFACE_COMPILE_DEFINITIONS INTERFACE_COMPILE_OPTIONS)
        get_target_property(value ${target} ${property})
        if(value)
            set_property(TARGET ${copy} PROPERTY ${property} "${value}")
        endif()
    endforeach()
    foreach(property LINK_LIBRARIES INTERFACE_LINK_LIBRARIES)
        get_target_property(links ${target} ${property})
        if(links)
            orvane_redirect_links(links ${variant})
            set_property(TARGET ${copy} PROPERTY ${property} "${links}")
        endif()
    endforeach()
    target_compile_options(${copy} PRIVATE ${ORVANE_VARIANT_COMMON_FLAGS} ${ORVANE_VARIANT_FLAGS_${variant}})
endfunction()

# The test programs of each variant, and the libraries they need.
set(ORVANE_VARIANT_TESTS_asan core_tests e2e_tests)
set(ORVANE_VARIANT_TESTS_tsan e2e_tests)

# TSan must see JUCE's threads end (juce::Thread::stopThread polls an atomic that the ending thread
# clears): juce_core alone is compiled once more with TSan, and its objects take the place of those
# in orvane_juce in the tsan test programs.
if(TARGET orvane_juce)
    add_library(orvane_juce_core_tsan OBJECT EXCLUDE_FROM_ALL ${JUCE_MODULES_DIR}/juce_core/juce_core.cpp)
    target_link_libraries(orvane_juce_core_tsan PRIVATE orvane_juce)
    target_compile_options(orvane_juce_core_tsan PRIVATE ${ORVANE_VARIANT_COMMON_FLAGS} ${ORVANE_VARIANT_FLAGS_tsan})
endif()

add_custom_target(sanitizer_checks)
foreach(variant asan tsan)
    foreach(target IN LISTS ORVANE_VARIANT_LIBRARIES)
        orvane_add_variant(${target} ${variant})
    endforeach()
    foreach(tests IN LISTS ORVANE_VARIANT_TESTS_${variant})
        if(NOT TARGET ${tests})
            continue()
        endif()
        orvane_add_variant(${tests} ${variant})
        if(variant STREQUAL "tsan" AND TARGET orvane_juce_core_tsan)
            target_link_libraries(${tests}_tsan PRIVATE orvane_juce_core_tsan)
        endif()
        add_dependencies(sanitizer_checks ${tests}_${variant})
        add_test(NAME ${tests}_${variant} COMMAND ${tests}_${variant})
        set_tests_properties(${tests}_${variant} PROPERTIES
            LABELS ${variant} TIMEOUT 900 ENVIRONMENT "${ORVANE_VARIANT_RUNTIME_${variant}}")
    endforeach()
endforeach()

# The editor itself with ASan/UBSan, for scripts/monkey (and its short run in scripts/test). Its
# libraries are the asan copies above, so the program adds only its own main.
if(TARGET OrvanePlusEditor)
    orvane_add_variant(OrvanePlusEditor asan)
    add_dependencies(sanitizer_checks OrvanePlusEditor_asan)
endif()
