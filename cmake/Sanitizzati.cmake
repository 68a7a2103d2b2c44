# The readers' tests built again with AddressSanitizer and UndefinedBehaviorSanitizer, in a build of
# their own inside this one (asan/), and run:
#   cmake --build build --target test_lettori_asan
# The first run compiles the readers and what they use once more (ccache keeps it for the next).
if(BRONDAL_SANITIZE)
  return()
endif()
cmake_host_system_information(RESULT brondal_cores QUERY NUMBER_OF_LOGICAL_CORES)
set(BRONDAL_ASAN_DIR ${PROJECT_BINARY_DIR}/asan)
# The tests' slots, two a core as the main tests have them; setup.sh gives the cores it may use (a
# machine's count is not what a process held to some of them may use).
set(BRONDAL_ASAN_SLOTS "" CACHE STRING "ctest slots of test_lettori_asan (empty: two a core of the machine)")
if(BRONDAL_ASAN_SLOTS)
  set(brondal_asan_slots ${BRONDAL_ASAN_SLOTS})
else()
  math(EXPR brondal_asan_slots "2 * ${brondal_cores}")
endif()
add_custom_target(test_lettori_asan
  COMMAND ${CMAKE_COMMAND} -S ${PROJECT_SOURCE_DIR} -B ${BRONDAL_ASAN_DIR} -G ${CMAKE_GENERATOR}
          -DCMAKE_BUILD_TYPE=CI -DBRONDAL_SANITIZE=ON -DBRONDAL_BENCH=OFF -DBRONDAL_TEST_SLOTS=2
  # The windows' tests among them open their manuals: the data folder is made too.
  COMMAND ${CMAKE_COMMAND} --build ${BRONDAL_ASAN_DIR} --target ${BRONDAL_READER_TESTS} dati_installazione
  # Qt and the font libraries keep what they allocated until the process ends: no leak report.
  COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
          UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
          ${CMAKE_CTEST_COMMAND} --test-dir ${BRONDAL_ASAN_DIR} -L lettori --output-on-failure
          -j ${brondal_asan_slots}
  USES_TERMINAL VERBATIM)
