# mervane_stock_pictures(<target> <name>...)
#   draws the named stock pictures (common/ui/StockPictures.h) at build time
#   and puts them into the resources of <target> as ":/pictures/<name>.png",
#   where every picture box and printer page of the program finds them.

function(mervane_stock_pictures target)
  set(dir ${CMAKE_CURRENT_BINARY_DIR}/pictures)
  list(TRANSFORM ARGN PREPEND ${dir}/ OUTPUT_VARIABLE files)
  list(TRANSFORM files APPEND .png)
  add_custom_command(
    OUTPUT ${files}
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen $<TARGET_FILE:mervane_make_pictures> ${dir} ${ARGN}
    DEPENDS mervane_make_pictures
    COMMENT "Drawing the stock pictures of ${target}"
    VERBATIM)
  qt_add_resources(${target} ${target}_stock_pictures PREFIX /pictures BASE ${dir} FILES ${files})
endfunction()
