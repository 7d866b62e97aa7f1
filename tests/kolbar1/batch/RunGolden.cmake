# Runs kolbar1-batch on a copy of a golden batch file and compares the results
# file with the expected one, byte for byte.
# -DPROGRAM=... -DINPUT=... -DEXPECTED=... -DWORK=... [-DOPTION=--decimal-comma]
get_filename_component(name ${INPUT} NAME_WE)
file(MAKE_DIRECTORY ${WORK})
file(COPY_FILE ${INPUT} ${WORK}/${name}.orva1i)
file(REMOVE ${WORK}/${name}.orva1o)
execute_process(COMMAND ${PROGRAM} ${WORK}/${name}.orva1i ${OPTION} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "kolbar1-batch failed on ${INPUT}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK}/${name}.orva1o ${EXPECTED} RESULT_VARIABLE diff)
if(NOT diff EQUAL 0)
  file(READ ${WORK}/${name}.orva1o got)
  file(READ ${EXPECTED} want)
  message(FATAL_ERROR "results differ from ${EXPECTED}\n--- got\n${got}\n--- expected\n${want}")
endif()
