# The help collection of the stiffener program, built from the pages in
# data/help/kolbars and put beside the programs (kolbars.qhc with its .qch).
find_package(Qt6 QUIET COMPONENTS ToolsTools)
if(TARGET Qt6::qhelpgenerator)
  set(KOLBARS_QHELPGENERATOR $<TARGET_FILE:Qt6::qhelpgenerator>)
else()
  find_program(KOLBARS_QHELPGENERATOR qhelpgenerator PATHS /usr/lib/qt6/libexec /usr/lib/qt6/bin REQUIRED)
endif()
set(kolbars_help_src ${CMAKE_SOURCE_DIR}/data/help/kolbars)
set(kolbars_help_work ${CMAKE_BINARY_DIR}/help/kolbars)
# The suite's help pages share one style sheet.
set(kolbars_help_style ${CMAKE_SOURCE_DIR}/data/help/kolbarg/style.css)
file(GLOB kolbars_help_files CONFIGURE_DEPENDS ${kolbars_help_src}/*)
list(APPEND kolbars_help_files ${kolbars_help_style})
add_custom_command(
  OUTPUT ${MERVANE_BIN_DIR}/kolbars.qhc ${MERVANE_BIN_DIR}/kolbars.qch
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${kolbars_help_work}
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${kolbars_help_src} ${kolbars_help_work}
  COMMAND ${CMAKE_COMMAND} -E copy ${kolbars_help_style} ${kolbars_help_work}
  COMMAND ${CMAKE_COMMAND} -E chdir ${kolbars_help_work} ${KOLBARS_QHELPGENERATOR} -s kolbars.qhcp -o kolbars.qhc
  COMMAND ${CMAKE_COMMAND} -E copy ${kolbars_help_work}/kolbars.qhc ${kolbars_help_work}/kolbars.qch ${MERVANE_BIN_DIR}
  DEPENDS ${kolbars_help_files}
  COMMENT "Building the KolbarS help collection")
# qhelpgenerator runs in the copied folder: the collection records the
# documentation by a path relative to itself, so both files move together.
add_custom_target(kolbars_help ALL DEPENDS ${MERVANE_BIN_DIR}/kolbars.qhc)
install(FILES ${MERVANE_BIN_DIR}/kolbars.qhc ${MERVANE_BIN_DIR}/kolbars.qch DESTINATION bin)
