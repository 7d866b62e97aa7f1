# Runs kolbarg-batch on a copy of one golden batch file and compares the result
# file with the expected one, byte for byte.
#   -DPROGRAM=<kolbarg-batch> -DINPUT=<x.fenki> -DEXPECTED=<x.fenko> -DWORK=<folder>
get_filename_component(name ${INPUT} NAME_WE)
file(MAKE_DIRECTORY ${WORK})
file(REMOVE ${WORK}/${name}.fenko)
file(COPY ${INPUT} DESTINATION ${WORK})
execute_process(COMMAND ${PROGRAM} ${WORK}/${name}.fenki RESULT_VARIABLE rc ERROR_VARIABLE err OUTPUT_QUIET)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "kolbarg-batch failed (${rc}): ${err}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK}/${name}.fenko ${EXPECTED} RESULT_VARIABLE same)
if(NOT same EQUAL 0)
  execute_process(COMMAND diff ${EXPECTED} ${WORK}/${name}.fenko OUTPUT_VARIABLE d)
  message(FATAL_ERROR "${name}.fenko differs from the expected file:\n${d}")
endif()
