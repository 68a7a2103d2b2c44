# Helpers shared by every folder: one static library per source folder, one test executable per
# test folder, the same warnings and the same precompiled Qt headers everywhere.
include(GoogleTest)

# How many of ctest's slots a test takes. The test command runs ctest with twice as many slots as
# the machine has cores and BRONDAL_TEST_SLOTS=2: a unit test, which keeps a core busy, takes two
# slots; an end-to-end flow, which spends about half its time waiting on the suite it drives,
# takes one. So the waiting flows overlap with each other and with the unit tests, while the unit
# tests never outnumber the cores.
set(BRONDAL_TEST_SLOTS 1 CACHE STRING "ctest slots taken by a unit test (1 or 2)")

set(BRONDAL_WARNINGS -Wall -Wextra -Wpedantic -Wshadow=local -Wnon-virtual-dtor -Wno-missing-field-initializers)
if(BRONDAL_WERROR)
  list(APPEND BRONDAL_WARNINGS -Werror)
endif()

# The first target that asks for the precompiled headers of a kind builds them; the others reuse
# them. The test programs have their own, with the test framework's headers too.
set(BRONDAL_PCH_CORE_TARGET "" CACHE INTERNAL "")
set(BRONDAL_PCH_WIDGETS_TARGET "" CACHE INTERNAL "")
set(BRONDAL_PCH_TESTS_CORE_TARGET "" CACHE INTERNAL "")
set(BRONDAL_PCH_TESTS_WIDGETS_TARGET "" CACHE INTERNAL "")

function(brondal_use_pch target kind)
  set(core_headers <QtCore/QString> <QtCore/QStringList> <QtCore/QVariant> <QtCore/QDate> <QtCore/QDateTime>
                   <QtCore/QList> <QtCore/QHash> <QtCore/QFile> <QtCore/QDir> <QtCore/QFileInfo>
                   <vector> <string> <memory> <functional>)
  set(widgets_headers <QtCore> <QtSql> <QtWidgets>)
  # The test framework's own header only: no test uses gmock's matchers, and each file compiled on
  # these headers loads them whole (a test that wants the matchers includes gmock itself).
  set(test_headers <gtest/gtest.h>)
  if(kind STREQUAL "widgets")
    set(var BRONDAL_PCH_WIDGETS_TARGET)
    set(headers ${widgets_headers})
  elseif(kind STREQUAL "tests_widgets")
    set(var BRONDAL_PCH_TESTS_WIDGETS_TARGET)
    set(headers ${widgets_headers} ${test_headers})
  elseif(kind STREQUAL "tests_core")
    set(var BRONDAL_PCH_TESTS_CORE_TARGET)
    set(headers ${core_headers} ${test_headers})
  else()
    set(var BRONDAL_PCH_CORE_TARGET)
    set(headers ${core_headers})
  endif()
  if("${${var}}" STREQUAL "")
    target_precompile_headers(${target} PRIVATE ${headers})
    set(${var} ${target} CACHE INTERNAL "")
  else()
    target_precompile_headers(${target} REUSE_FROM ${${var}})
  endif()
endfunction()

# In the CI build a target none of whose files declares a Qt meta-object (Q_OBJECT, Q_GADGET,
# Q_NAMESPACE) runs no moc: its empty moc step and the compiling of the empty result are skipped. The
# files are read when the build is configured, which the test command does at every run; the other
# build types keep moc everywhere.
function(brondal_moc_only_if_needed target)
  if(NOT CMAKE_BUILD_TYPE STREQUAL "CI")
    return()
  endif()
  foreach(file IN LISTS ARGN)
    file(STRINGS ${file} hits REGEX "Q_OBJECT|Q_GADGET|Q_NAMESPACE" LIMIT_COUNT 1)
    if(hits)
      return()
    endif()
  endforeach()
  set_property(TARGET ${target} PROPERTY AUTOMOC OFF)
endfunction()

# brondal_library(<name> [WIDGETS] DEPENDS <targets...>)
# Builds every .cpp of the current folder into the static library <name>.
function(brondal_library name)
  cmake_parse_arguments(ARG "WIDGETS" "" "DEPENDS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  add_library(${name} STATIC ${sources})
  brondal_moc_only_if_needed(${name} ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_compile_options(${name} PRIVATE ${BRONDAL_WARNINGS})
  target_compile_definitions(${name} PUBLIC QT_NO_KEYWORDS QT_NO_CAST_FROM_BYTEARRAY)
  target_link_libraries(${name} PUBLIC Qt6::Core ${ARG_DEPENDS})
  if(ARG_WIDGETS)
    target_link_libraries(${name} PUBLIC Qt6::Widgets)
    brondal_use_pch(${name} widgets)
  else()
    brondal_use_pch(${name} core)
  endif()
endfunction()

# The test programs of the readers of outside files (each feeds its reader damaged copies): their
# tests carry the label "lettori", and the sanitized build of cmake/Sanitizzati.cmake runs them.
set(BRONDAL_READER_TESTS
    platform_workbook_tests platform_ini_tests exchange_tests exchange_sidi_students_tests
    exchange_students_tests exchange_staff_tests exchange_scrutiny_tests exchange_inventory_tests
    inventory_maintenance_tests textbooks_tests returns_dma_file_tests returns_xml_tests
    attendance_punches_tests shell_avvio_tests prints_staff_documents_finestra_tests
    tools_sql_commands_tests tools_xml_cleaner_tests)

# brondal_tests(<name> [WIDGETS] [MAIN core|widgets] DEPENDS <targets...>)
# Builds every .cpp of the current folder into the test executable <name> and registers its tests.
# MAIN links the shared test main (with a QCoreApplication or a QApplication); without it the folder
# brings its own main().
function(brondal_tests name)
  cmake_parse_arguments(ARG "WIDGETS" "MAIN" "DEPENDS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  add_executable(${name} ${sources})
  brondal_moc_only_if_needed(${name} ${sources})
  target_compile_options(${name} PRIVATE ${BRONDAL_WARNINGS})
  # The same definitions in every test program (the test support library gives them too), so that
  # they all share one set of precompiled headers.
  target_compile_definitions(${name} PRIVATE
      BRONDAL_TEST_DATA="${PROJECT_SOURCE_DIR}/tests/data"
      BRONDAL_BUILD_DIR="${PROJECT_BINARY_DIR}"
      BRONDAL_BUILD_DATA_DIR="${BRONDAL_BUILD_DATA_DIR}")
  # Qt SQL in every one too, for the same reason (its module's definition).
  # The allocator the suite runs on (see the top CMakeLists.txt).
  target_link_libraries(${name} PRIVATE mimalloc ${ARG_DEPENDS} GTest::gtest GTest::gmock Qt6::Sql)
  if(ARG_MAIN)
    target_link_libraries(${name} PRIVATE test_main_${ARG_MAIN})
  endif()
  if(ARG_WIDGETS)
    brondal_use_pch(${name} tests_widgets)
  else()
    brondal_use_pch(${name} tests_core)
  endif()
  set(labels)
  if(name IN_LIST BRONDAL_READER_TESTS)
    set(labels LABELS lettori)
  endif()
  brondal_discover_tests(${name} UNIT PROPERTIES PROCESSORS ${BRONDAL_TEST_SLOTS} ${labels})
endfunction()

# The prefix every test program is started through, when its tests are listed and when each one
# runs: the offscreen platform (the test mains make a QApplication) and a UTF-8 locale. ctest starts
# one process per test, thousands in all, and env starts in a tenth of the time cmake -E env takes.
find_program(BRONDAL_ENV_PROGRAM env)
if(BRONDAL_ENV_PROGRAM)
  set(BRONDAL_TEST_PREFIX ${BRONDAL_ENV_PROGRAM})
else()
  set(BRONDAL_TEST_PREFIX ${CMAKE_COMMAND} -E env)
endif()
list(APPEND BRONDAL_TEST_PREFIX QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8)

# Where the unit tests make their own folders (TMPDIR: QTemporaryDir and QTemporaryFile). Each test
# makes and removes a few dozen files and a copy of the demo database; on a disk file system that
# costs more CPU than most tests themselves (the journal, the search for a free inode among those of
# the thousands of tests before it), on the memory file system /dev/shm a fraction of it. What a test
# reads back is the same. Used when /dev/shm is a memory file system the tests may write with room
# to spare (1 GB free when the build is configured); BRONDAL_TEST_TMPDIR names another folder, and
# "-" keeps the system's own.
set(BRONDAL_TEST_TMPDIR "" CACHE STRING "Folder of the unit tests' temporary files (empty: /dev/shm when it fits, -: the system's)")
set(BRONDAL_UNIT_TEST_TMPDIR "")
if(BRONDAL_TEST_TMPDIR STREQUAL "")
  if(IS_DIRECTORY /dev/shm)
    execute_process(COMMAND stat -f -c %T /dev/shm OUTPUT_VARIABLE shm_type OUTPUT_STRIP_TRAILING_WHITESPACE
                    ERROR_QUIET)
    execute_process(COMMAND df -Pk /dev/shm OUTPUT_VARIABLE shm_df ERROR_QUIET)
    execute_process(COMMAND test -w /dev/shm RESULT_VARIABLE shm_not_writable)
    string(REGEX MATCH "\n[^ ]+ +[0-9]+ +[0-9]+ +([0-9]+)" shm_free "${shm_df}")
    if(shm_type STREQUAL "tmpfs" AND shm_not_writable EQUAL 0 AND CMAKE_MATCH_1 GREATER_EQUAL 1048576)
      set(BRONDAL_UNIT_TEST_TMPDIR /dev/shm)
    endif()
  endif()
elseif(NOT BRONDAL_TEST_TMPDIR STREQUAL "-")
  set(BRONDAL_UNIT_TEST_TMPDIR ${BRONDAL_TEST_TMPDIR})
endif()

# brondal_discover_tests(<target> [UNIT] [TEST_PREFIX <prefix>] PROPERTIES <name> <value>...)
# Registers the tests of a test program with ctest (listed when ctest starts), each started through
# the prefix above; UNIT (the unit tests) with their temporary files in BRONDAL_UNIT_TEST_TMPDIR.
# gtest_discover_tests writes every element of PROPERTIES as a word of its own, so a value that is a
# list (an ENVIRONMENT of two variables) would split and shift every name and value after it, and
# those properties would be silently lost: the environment comes from the prefix, and a name that is
# not a property name stops the configuring.
function(brondal_discover_tests target)
  cmake_parse_arguments(ARG "UNIT" "TEST_PREFIX" "PROPERTIES" ${ARGN})
  list(LENGTH ARG_PROPERTIES count)
  math(EXPR odd "${count} % 2")
  if(odd)
    message(FATAL_ERROR "${target}: the test properties are not pairs of a name and a value: ${ARG_PROPERTIES}")
  endif()
  set(index 0)
  while(index LESS count)
    list(GET ARG_PROPERTIES ${index} property)
    if(NOT property MATCHES "^[A-Z][A-Z_]*$")
      message(FATAL_ERROR "${target}: \"${property}\" is not the name of a test property (a list value?)")
    endif()
    math(EXPR index "${index} + 2")
  endwhile()
  set(emulator ${BRONDAL_TEST_PREFIX})
  if(ARG_UNIT AND NOT BRONDAL_UNIT_TEST_TMPDIR STREQUAL "")
    list(APPEND emulator TMPDIR=${BRONDAL_UNIT_TEST_TMPDIR})
  endif()
  set_property(TARGET ${target} PROPERTY CROSSCOMPILING_EMULATOR ${emulator})
  set(prefix)
  if(DEFINED ARG_TEST_PREFIX)
    set(prefix TEST_PREFIX ${ARG_TEST_PREFIX})
  endif()
  gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST ${prefix} PROPERTIES ${ARG_PROPERTIES})
endfunction()

# brondal_unity_alone(<files...>)
# In the unity build (CI) these .cpp files of the current folder are compiled each on its own,
# outside the batches. No folder uses it today; a call needs a comment beside it saying why the file
# cannot share a batch (a clash of file-local names is mended by naming, not by this).
function(brondal_unity_alone)
  set_source_files_properties(${ARGN} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
endfunction()
