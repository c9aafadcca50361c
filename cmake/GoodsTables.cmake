# The practice server hands out the goods that the client's goods table describes, so it is built with that table.
file(GLOB goods_tables CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/scp/goods/*.xml)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${goods_tables})

set(goods_literals "")
foreach(table ${goods_tables})
    file(READ ${table} text)
    string(APPEND goods_literals "R\"xml(${text})xml\",\n")
endforeach()
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/generated/GoodsTables.inc CONTENT "@goods_literals@" @ONLY)
set_property(SOURCE server/lord/GoodsTypes.cpp APPEND PROPERTY INCLUDE_DIRECTORIES ${PROJECT_BINARY_DIR})
