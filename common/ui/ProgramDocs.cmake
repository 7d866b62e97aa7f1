# The help collection and the PDF manuals of one calculation program.
#
# mervane_help_collection(<name>)
#   builds <name>.qhc (with its .qch) from the pages in data/help/<name>
#   (project file <name>.qhcp) and puts both beside the programs; target
#   <name>_help. qhelpgenerator runs in a copy of the folder: the collection
#   records the documentation by a path relative to itself, so both files
#   move together.
#
# mervane_manuals(<name> <Title> [DATABASE_PAGES <page>...])
#   renders "Documentation/<Title> Theory Manual.pdf" from
#   data/manuals/<name>/theory.html followed by its list of departures,
#   data/manuals/<name>/departures.html, and, where pages are given (paths),
#   "Documentation/<Title> Database File.pdf" from them, with the help's
#   style sheet; target <name>_manuals. A program without database files
#   gives no pages and gets the theory manual alone.
#
# mervane_departures(<name> <Title>)
#   renders "Documentation/<Title> Departures.pdf" from
#   data/manuals/<name>/departures.html alone, for a program without a theory
#   manual or help of its own (the launcher), with the style sheet the
#   programs' help shares; target <name>_manuals.

function(mervane_help_collection name)
  find_package(Qt6 QUIET COMPONENTS ToolsTools)
  if(TARGET Qt6::qhelpgenerator)
    set(generator $<TARGET_FILE:Qt6::qhelpgenerator>)
  else()
    find_program(MERVANE_QHELPGENERATOR qhelpgenerator PATHS /usr/lib/qt6/libexec /usr/lib/qt6/bin REQUIRED)
    set(generator ${MERVANE_QHELPGENERATOR})
  endif()
  set(src ${CMAKE_SOURCE_DIR}/data/help/${name})
  set(work ${CMAKE_BINARY_DIR}/help/${name})
  file(GLOB files CONFIGURE_DEPENDS ${src}/*)
  add_custom_command(
    OUTPUT ${MERVANE_BIN_DIR}/${name}.qhc ${MERVANE_BIN_DIR}/${name}.qch
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${work}
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${src} ${work}
    COMMAND ${CMAKE_COMMAND} -E chdir ${work} ${generator} -s ${name}.qhcp -o ${name}.qhc
    COMMAND ${CMAKE_COMMAND} -E copy ${work}/${name}.qhc ${work}/${name}.qch ${MERVANE_BIN_DIR}
    DEPENDS ${files}
    COMMENT "Building the ${name} help collection")
  add_custom_target(${name}_help ALL DEPENDS ${MERVANE_BIN_DIR}/${name}.qhc)
  install(FILES ${MERVANE_BIN_DIR}/${name}.qhc ${MERVANE_BIN_DIR}/${name}.qch DESTINATION bin)
endfunction()

function(mervane_manuals name title)
  cmake_parse_arguments(ARG "" "" "DATABASE_PAGES" ${ARGN})
  set(style ${CMAKE_SOURCE_DIR}/data/help/${name}/style.css)
  set(theory_page ${CMAKE_SOURCE_DIR}/data/manuals/${name}/theory.html
                  ${CMAKE_SOURCE_DIR}/data/manuals/${name}/departures.html)
  set(docs ${MERVANE_BIN_DIR}/Documentation)
  set(theory_pdf "${docs}/${title} Theory Manual.pdf")
  set(outputs ${theory_pdf})
  set(commands
    COMMAND ${CMAKE_COMMAND} -E make_directory ${docs}
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen $<TARGET_FILE:mervane_htmlpdf>
            ${theory_pdf} "${title} Theory Manual" ${style} ${theory_page})
  if(ARG_DATABASE_PAGES)
    set(database_pdf "${docs}/${title} Database File.pdf")
    list(APPEND outputs ${database_pdf})
    list(APPEND commands
      COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen $<TARGET_FILE:mervane_htmlpdf>
              ${database_pdf} "${title} Database File" ${style} ${ARG_DATABASE_PAGES})
  endif()
  add_custom_command(
    OUTPUT ${outputs}
    ${commands}
    DEPENDS mervane_htmlpdf ${theory_page} ${ARG_DATABASE_PAGES} ${style}
    COMMENT "Rendering the ${title} manuals"
    VERBATIM)
  add_custom_target(${name}_manuals ALL DEPENDS ${outputs})
  install(FILES ${outputs} DESTINATION bin/Documentation)
endfunction()

function(mervane_departures name title)
  set(style ${CMAKE_SOURCE_DIR}/data/help/kolbarg/style.css)
  set(page ${CMAKE_SOURCE_DIR}/data/manuals/${name}/departures.html)
  set(docs ${MERVANE_BIN_DIR}/Documentation)
  set(pdf "${docs}/${title} Departures.pdf")
  add_custom_command(
    OUTPUT ${pdf}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${docs}
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen $<TARGET_FILE:mervane_htmlpdf>
            ${pdf} "${title} Departures" ${style} ${page}
    DEPENDS mervane_htmlpdf ${page} ${style}
    COMMENT "Rendering the ${title} departures"
    VERBATIM)
  add_custom_target(${name}_manuals ALL DEPENDS ${pdf})
  install(FILES ${pdf} DESTINATION bin/Documentation)
endfunction()
