# The PDF manuals of the stiffener program in Documentation/ beside the
# programs (the batch-file manual also takes the help's page on batch files,
# so that the column table is written once).
include(${CMAKE_SOURCE_DIR}/common/ui/ProgramDocs.cmake)
mervane_manuals(kolbars KolbarS DATABASE_PAGES
  ${CMAKE_SOURCE_DIR}/data/manuals/kolbars/database-file.html
  ${CMAKE_SOURCE_DIR}/data/help/kolbars/batch.html
  ${CMAKE_SOURCE_DIR}/data/manuals/kolbars/result-file.html)
