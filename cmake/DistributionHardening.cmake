# The hardening flags Debian builds its own packages with: what dpkg-buildflags gives with
# hardening=+all (_FORTIFY_SOURCE, the stack protector, format checks, full RELRO with BIND_NOW,
# and PIE where the compiler does not make it by default), for every target of the build, so
# that the tests and benchmarks run the code the package and the bundle ship. Only the hardening:
# the optimisation and the debug information stay the build type's (make's DEBUG_INFO), and the
# reproducible-build path maps stay out. _FORTIFY_SOURCE only where the build type optimises:
# without optimisation it does nothing but warn.
if(CMAKE_CROSSCOMPILING OR NOT CMAKE_SYSTEM_NAME STREQUAL "Linux")
    message(STATUS "Distribution hardening: for native Linux builds only")
    return()
endif()
find_program(VDH_DPKG_BUILDFLAGS dpkg-buildflags)
if(NOT VDH_DPKG_BUILDFLAGS)
    message(STATUS "Distribution hardening: no dpkg-buildflags here (dpkg-dev); built without")
    return()
endif()

# One of dpkg-buildflags' flags as a list, without optimisation or debug information.
function(vdh_dpkg_buildflag name out)
    execute_process(
        COMMAND ${CMAKE_COMMAND} -E env --unset=DEB_BUILD_OPTIONS
                "DEB_BUILD_MAINT_OPTIONS=hardening=+all reproducible=-all"
                ${VDH_DPKG_BUILDFLAGS} --get ${name}
        OUTPUT_VARIABLE value OUTPUT_STRIP_TRAILING_WHITESPACE
        RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "dpkg-buildflags --get ${name} failed (${status})")
    endif()
    separate_arguments(value UNIX_COMMAND "${value}")
    list(FILTER value EXCLUDE REGEX "^-(O.*|g.*)$")
    set(${out} "${value}" PARENT_SCOPE)
endfunction()

vdh_dpkg_buildflag(CPPFLAGS cppflags)
vdh_dpkg_buildflag(CXXFLAGS cxxflags)
vdh_dpkg_buildflag(LDFLAGS ldflags)
set(fortify ${cppflags})
list(FILTER fortify INCLUDE REGEX "^-D_FORTIFY_SOURCE")
list(FILTER cppflags EXCLUDE REGEX "^-D_FORTIFY_SOURCE")

add_compile_options(${cppflags} ${cxxflags}
                    "$<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:${fortify}>")
add_link_options(${ldflags})
list(JOIN fortify " " fortify_text)
list(JOIN cppflags " " compile_text)
list(JOIN cxxflags " " cxx_text)
string(STRIP "${compile_text} ${cxx_text}" compile_text)
list(JOIN ldflags " " link_text)
message(STATUS "Distribution hardening: ${compile_text}, ${fortify_text} where optimised; "
               "linked with ${link_text}")
