# The practice server raises VIP levels and gives VIP gifts as the client's tables describe them, so it is built with
# those tables.
set(vip_tables ${PROJECT_SOURCE_DIR}/assets/scp/vip.xml ${PROJECT_SOURCE_DIR}/assets/scp/vipgift.xml)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${vip_tables})

set(vip_literals "")
foreach(table ${vip_tables})
    file(READ ${table} text)
    string(APPEND vip_literals "R\"xml(${text})xml\",\n")
endforeach()
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/generated/VipTables.inc CONTENT "@vip_literals@" @ONLY)
set_property(SOURCE server/features/Vip.cpp APPEND PROPERTY INCLUDE_DIRECTORIES ${PROJECT_BINARY_DIR})
