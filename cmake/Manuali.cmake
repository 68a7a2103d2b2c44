# The install's data folder as the build lays it out: the files of data/ and the manuals made from
# their text sources in data/manuali. The program run from the build reads it; installing copies it
# to share/brondal-report.
set(BRONDAL_BUILD_DATA_DIR ${PROJECT_BINARY_DIR}/share/brondal-report)

# The text of a manual made into HTML, with its checks (tests/manuali tries them).
add_library(manuali_testo STATIC ${PROJECT_SOURCE_DIR}/cmake/manuali/manuali_testo.cpp)
target_compile_options(manuali_testo PRIVATE ${BRONDAL_WARNINGS})
target_compile_definitions(manuali_testo PUBLIC QT_NO_KEYWORDS QT_NO_CAST_FROM_BYTEARRAY)
target_include_directories(manuali_testo PUBLIC ${PROJECT_SOURCE_DIR}/cmake/manuali)
target_link_libraries(manuali_testo PUBLIC Qt6::Core)

add_executable(manuali_pdf ${PROJECT_SOURCE_DIR}/cmake/manuali/manuali_pdf.cpp)
target_compile_options(manuali_pdf PRIVATE ${BRONDAL_WARNINGS})
target_link_libraries(manuali_pdf PRIVATE manuali_testo Qt6::Gui)

# data/manuali/QVDISTDI.txt gives QVDISTDI.PDF, the name the windows ask for.
file(GLOB manuali_sorgenti CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/data/manuali/*.txt)
set(manuali_pdf_fatti)
foreach(sorgente IN LISTS manuali_sorgenti)
  get_filename_component(nome ${sorgente} NAME_WE)
  set(pdf ${BRONDAL_BUILD_DATA_DIR}/${nome}.PDF)
  add_custom_command(OUTPUT ${pdf}
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen $<TARGET_FILE:manuali_pdf> ${sorgente} ${pdf}
    DEPENDS manuali_pdf ${sorgente}
    COMMENT "Manuale ${nome}.PDF"
    VERBATIM)
  list(APPEND manuali_pdf_fatti ${pdf})
endforeach()

# The other files of data/, as they are.
file(GLOB_RECURSE dati_sorgenti CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/data ${PROJECT_SOURCE_DIR}/data/*)
list(FILTER dati_sorgenti EXCLUDE REGEX "^manuali/|(^|/)\\.")
set(dati_copiati)
foreach(relativo IN LISTS dati_sorgenti)
  add_custom_command(OUTPUT ${BRONDAL_BUILD_DATA_DIR}/${relativo}
    COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/data/${relativo} ${BRONDAL_BUILD_DATA_DIR}/${relativo}
    DEPENDS ${PROJECT_SOURCE_DIR}/data/${relativo}
    VERBATIM)
  list(APPEND dati_copiati ${BRONDAL_BUILD_DATA_DIR}/${relativo})
endforeach()

add_custom_target(dati_installazione ALL DEPENDS ${manuali_pdf_fatti} ${dati_copiati})

install(DIRECTORY ${PROJECT_SOURCE_DIR}/data/ DESTINATION share/brondal-report
  PATTERN manuali EXCLUDE PATTERN ".*" EXCLUDE)
install(FILES ${manuali_pdf_fatti} DESTINATION share/brondal-report)
