# The imported target wx::wx for wxWidgets, read from wx-config.
# One set of compile flags for every library: mixing wxUSE_GUI=0 and =1 objects in one program breaks
# the toolkit's class layouts. Libraries below the user interface still create no windows, so their
# tests run without a display.
find_program(WX_CONFIG NAMES wx-config REQUIRED)

function(vellumo_wx_target name cxxflags_args libs_args)
    execute_process(COMMAND ${WX_CONFIG} --cxxflags ${cxxflags_args}
                    OUTPUT_VARIABLE cflags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    execute_process(COMMAND ${WX_CONFIG} --libs ${libs_args}
                    OUTPUT_VARIABLE libs OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    separate_arguments(cflags UNIX_COMMAND "${cflags}")
    separate_arguments(libs UNIX_COMMAND "${libs}")
    set(includes "")
    set(defs "")
    set(opts "")
    foreach(flag IN LISTS cflags)
        if(flag MATCHES "^-I(.*)")
            list(APPEND includes "${CMAKE_MATCH_1}")
        elseif(flag MATCHES "^-D(.*)")
            list(APPEND defs "${CMAKE_MATCH_1}")
        else()
            list(APPEND opts "${flag}")
        endif()
    endforeach()
    add_library(${name} INTERFACE IMPORTED GLOBAL)
    set_target_properties(${name} PROPERTIES
        INTERFACE_INCLUDE_DIRECTORIES "${includes}"
        INTERFACE_COMPILE_DEFINITIONS "${defs}"
        INTERFACE_COMPILE_OPTIONS "${opts}"
        INTERFACE_LINK_LIBRARIES "${libs}")
endfunction()

# The web view and the media control stay out of wx::wx: only the loadable web-view and media modules link
# them (the browser engine and the media framework are slow to load).
vellumo_wx_target(wx::wx "" "std,aui,propgrid")
vellumo_wx_target(wx::webview "" "webview")
vellumo_wx_target(wx::media "" "media")
