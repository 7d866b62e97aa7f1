# The library and the two executables of a program with a batch variant.
#
# mervane_program_ui(<name> <library>...)
#   the static library <name>_ui (Qt's moc on) from the .cpp files of the
#   calling folder but main.cpp, linked to <library>...
#
# mervane_program_with_database(<name> <definition>)
#   <name>, and <name>-db: the same program from the same main.cpp compiled
#   with <definition>=1, which leaves its Database menu visible so that batch
#   runs can be reached; both from <name>_ui, installed in bin.

function(mervane_program_ui name)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(${name}_ui STATIC ${sources})
  set_target_properties(${name}_ui PROPERTIES AUTOMOC ON)
  target_include_directories(${name}_ui PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name}_ui PUBLIC ${ARGN})
endfunction()

function(mervane_program_with_database name definition)
  add_executable(${name} main.cpp)
  target_link_libraries(${name} PRIVATE ${name}_ui)
  add_executable(${name}-db main.cpp)
  target_link_libraries(${name}-db PRIVATE ${name}_ui)
  target_compile_definitions(${name}-db PRIVATE ${definition}=1)
  install(TARGETS ${name} ${name}-db DESTINATION bin)
endfunction()
