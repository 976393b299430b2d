# Replays of the oiljet program (--record / --replay), headless and seeded.
#   round-trip:          the bot plays stage 1 from a fresh data folder while it is recorded; the
#                        replay into another fresh folder saves the same prefs.json byte for byte,
#                        and a replay into a folder that holds saved data is refused.
#   other-data-version:  after a master table changed, the recording is refused with one line
#                        naming both data versions and exit code 5, and nothing is played.
#   malformed:           a file with a bad line is refused with its name and line number, code 5.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(COPY ${SOURCE}/resources/master DESTINATION ${WORK}/resources)
set(resources --resources ${WORK}/resources)

function(fail message)
  message(FATAL_ERROR "${CASE}: ${message}")
endfunction()

# Runs oiljet with the arguments; sets code and output (stdout and stderr) in the caller.
function(run)
  execute_process(COMMAND ${OILJET} ${ARGN} RESULT_VARIABLE c OUTPUT_VARIABLE o ERROR_VARIABLE e)
  set(code ${c} PARENT_SCOPE)
  set(output "${o}${e}" PARENT_SCOPE)
endfunction()

if(CASE STREQUAL "round-trip")
  run(--headless --autoplay --stages 1 --seed 7 ${resources} --record ${WORK}/r.txt
      --data-dir ${WORK}/A)
  if(NOT code EQUAL 0)
    fail("the recorded session exited ${code}:\n${output}")
  endif()
  file(STRINGS ${WORK}/r.txt last REGEX "^end ")
  if(NOT last MATCHES "^end [1-9][0-9]*$")
    fail("the recording does not end with the frames stepped: '${last}'")
  endif()
  run(--replay ${WORK}/r.txt ${resources} --data-dir ${WORK}/B)
  if(NOT code EQUAL 0)
    fail("the replay exited ${code}:\n${output}")
  endif()
  file(READ ${WORK}/A/prefs.json recorded HEX)
  file(READ ${WORK}/B/prefs.json replayed HEX)
  if(recorded STREQUAL "")
    fail("the recorded session saved nothing")
  endif()
  if(NOT recorded STREQUAL replayed)
    execute_process(COMMAND diff ${WORK}/A/prefs.json ${WORK}/B/prefs.json OUTPUT_VARIABLE diff)
    fail("the replay saved another prefs.json:\n${diff}")
  endif()
  # Again into B, which now holds saved data: refused, and B's record is left as it is.
  run(--replay ${WORK}/r.txt ${resources} --data-dir ${WORK}/B)
  file(READ ${WORK}/B/prefs.json after HEX)
  if(code EQUAL 0 OR NOT output MATCHES "already holds saved data" OR NOT after STREQUAL replayed)
    fail("a replay into a folder with saved data was not refused (${code}):\n${output}")
  endif()
  return()
endif()

if(CASE STREQUAL "other-data-version")
  run(--headless --frames 10 --seed 3 ${resources} --record ${WORK}/r.txt --data-dir ${WORK}/A)
  if(NOT code EQUAL 0)
    fail("the recorded session exited ${code}:\n${output}")
  endif()
  file(STRINGS ${WORK}/r.txt header LIMIT_COUNT 1)
  string(REGEX MATCH "data=[0-9a-f]+" recorded "${header}")
  string(SUBSTRING "${recorded}" 5 -1 recorded)
  # A balance pass changes a table after the recording.
  file(APPEND ${WORK}/resources/master/constants.json " ")
  run(--replay ${WORK}/r.txt ${resources} --data-dir ${WORK}/B)
  set(expect "oiljet: this replay was recorded with data version ${recorded}; this build has ")
  if(NOT code EQUAL 5)
    fail("the replay exited ${code}, not 5:\n${output}")
  endif()
  if(NOT output MATCHES "${expect}[0-9a-f][0-9a-f][0-9a-f][0-9a-f]" OR output MATCHES "replay: played"
     OR EXISTS ${WORK}/B)
    fail("expected '${expect}...' and no play:\n${output}")
  endif()
  string(REGEX MATCHALL "\n" lines "${output}")
  list(LENGTH lines count)
  if(NOT count EQUAL 1)
    fail("expected one line, got ${count}:\n${output}")
  endif()
  return()
endif()

if(CASE STREQUAL "malformed")
  file(WRITE ${WORK}/bad.txt
       "oiljet-replay 1 seed=1 data=0000000000000000 size=540x960 safe=0,0,0,0 clock=0 id=- flags=-\n"
       "start -\n"
       "0 dt 0.033333335\n"
       "4 jump 10 10\n")
  run(--replay ${WORK}/bad.txt ${resources} --data-dir ${WORK}/B)
  set(expect "oiljet: ${WORK}/bad.txt:4: 'jump' is not an event")
  string(FIND "${output}" "${expect}" at)
  if(NOT code EQUAL 5 OR at EQUAL -1 OR EXISTS ${WORK}/B)
    fail("expected exit code 5 and '${expect}', got ${code}:\n${output}")
  endif()
  return()
endif()

fail("unknown case")
