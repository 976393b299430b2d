# The bot plays the oiljet program headless and seeded from a fresh data folder.
#   three-stages:  stages 1, 2 and 3 (the first with its first-flight instruction) are cleared;
#                  the report has one line per stage with the fields the balance tool reads.
#   resume-idle:   the process is killed in stage 2's idle phase once the goal tank holds oil and
#                  an autosave has passed; started again, the game shows the saved record's goal
#                  counts and money in stage 2's idle phase, and the bot clears the stage.
#   resume-flight: killed in flight on stage 2; the record says the run phase comes next, and the
#                  game starts again in stage 2's run phase.
#   ads:           with an interstitial id, a consent card and an ad every 20 s of game time, the
#                  bot accepts the consent, closes every ad card and clears stage 1 within the
#                  process's time-out; the record holds the consent and at least one closed ad.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(base --headless --autoplay --seed 7 --resources ${SOURCE}/resources --data-dir ${WORK}/data)

function(fail message)
  message(FATAL_ERROR "${CASE}: ${message}")
endfunction()

# The saved record inside the preference file, as JSON text.
function(read_record out)
  if(NOT EXISTS ${WORK}/data/prefs.json)
    fail("no prefs.json was saved")
  endif()
  file(READ ${WORK}/data/prefs.json prefs)
  string(JSON record GET "${prefs}" strings PermanentStore)
  set(${out} "${record}" PARENT_SCOPE)
endfunction()

# Checks one report line: its stage number and that it was cleared, with a run per distance and
# per judgement.
function(check_line line stage)
  string(JSON got GET "${line}" stage)
  string(JSON cleared GET "${line}" cleared)
  string(JSON runs GET "${line}" runs)
  string(JSON distances LENGTH "${line}" distances)
  string(JSON judgements LENGTH "${line}" judgements)
  foreach(field gameSeconds idleSeconds waitingSeconds moneyEarned moneySpent purchases wallSeconds)
    string(JSON ignored ERROR_VARIABLE missing GET "${line}" ${field})
    if(missing)
      fail("the report line has no ${field}: ${line}")
    endif()
  endforeach()
  if(NOT got EQUAL stage OR NOT cleared STREQUAL "ON" OR runs LESS 1 OR NOT distances EQUAL runs
     OR NOT judgements EQUAL runs)
    fail("expected stage ${stage} cleared with a distance and a judgement per run: ${line}")
  endif()
endfunction()

if(CASE STREQUAL "three-stages")
  execute_process(COMMAND ${OILJET} ${base} --stages 3 --report ${WORK}/report.jsonl
                  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT code EQUAL 0)
    fail("oiljet exited ${code}:\n${out}${err}")
  endif()
  file(STRINGS ${WORK}/report.jsonl lines)
  list(LENGTH lines count)
  if(NOT count EQUAL 3)
    fail("expected 3 report lines, got ${count}:\n${lines}")
  endif()
  foreach(stage 1 2 3)
    math(EXPR i "${stage} - 1")
    list(GET lines ${i} line)
    check_line("${line}" ${stage})
  endforeach()
  # The first flight ever is taken on its instruction, with the judgement of the window's opening.
  list(GET lines 0 first)
  string(JSON judgement GET "${first}" judgements 0)
  if(NOT judgement STREQUAL "Perfect")
    fail("stage 1's first flight was judged ${judgement}: ${first}")
  endif()
  read_record(record)
  string(JSON stageIndex GET "${record}" stageIndex)
  if(NOT stageIndex EQUAL 3)
    fail("the record's stageIndex is ${stageIndex}, not 3 (stage 4 next)")
  endif()
  return()
endif()

if(CASE STREQUAL "ads")
  file(WRITE ${WORK}/publishing.json "{\"maxSDKKey\": \"sdk-key\",
    \"maxAndroidInterstitialAdUnitId\": \"inter-unit-a1b2\", \"adTimerInterval\": 20,
    \"standIn\": {\"initializeSeconds\": 0.2, \"loadSeconds\": 0.5, \"cardSeconds\": 2,
    \"consentApplies\": true}}")
  execute_process(COMMAND ${OILJET} ${base} --stages 1 --report ${WORK}/report.jsonl
                          --publishing-settings ${WORK}/publishing.json
                  TIMEOUT 120 RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT code EQUAL 0)
    fail("oiljet exited ${code} (a number: its code; text: it did not end):\n${out}${err}")
  endif()
  file(STRINGS ${WORK}/report.jsonl lines)
  list(LENGTH lines count)
  if(NOT count EQUAL 1)
    fail("expected 1 report line, got ${count}:\n${lines}")
  endif()
  list(GET lines 0 line)
  check_line("${line}" 1)
  file(READ ${WORK}/data/analytics.jsonl record)
  foreach(expect "\"kind\":\"consentGiven\""
                 "\"service\":\"ads\",\"kind\":\"show\",\"adType\":\"interstitial\""
                 "\"service\":\"ads\",\"kind\":\"hidden\",\"adType\":\"interstitial\"")
    string(FIND "${record}" "${expect}" at)
    if(at EQUAL -1)
      fail("the record lacks ${expect}:\n${record}")
    endif()
  endforeach()
  return()
endif()

if(CASE STREQUAL "resume-idle")
  set(moment 2:idle)
elseif(CASE STREQUAL "resume-flight")
  set(moment 2:flight)
else()
  fail("unknown case")
endif()

# The run that is killed: it must end by the signal, not by itself.
execute_process(COMMAND ${OILJET} ${base} --stages 3 --bot-kill-at ${moment}
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(code EQUAL 0 OR NOT "${out}${err}" MATCHES "the moment to be killed at")
  fail("the process was not killed at ${moment} (result ${code}):\n${out}${err}")
endif()
read_record(record)
string(JSON stageIndex GET "${record}" stageIndex)
string(JSON phase GET "${record}" nextGamePhase)
string(JSON money GET "${record}" money)
string(JSON red GET "${record}" goal chargedCounts 0)
string(JSON yellow GET "${record}" goal chargedCounts 1)
if(NOT stageIndex EQUAL 1)
  fail("the record is at stage index ${stageIndex}, not 1 (stage 2)")
endif()

# Started again from what the record says; the bot's first progress line shows the game's state.
execute_process(COMMAND ${OILJET} ${base} --stages 1 --report ${WORK}/resumed.jsonl
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code EQUAL 0)
  fail("the restart exited ${code}:\n${out}${err}")
endif()
if(CASE STREQUAL "resume-idle")
  if(NOT phase EQUAL 2 OR red EQUAL 0)
    fail("killed in the idle phase with oil in the tank, the record says phase ${phase}, red ${red}")
  endif()
  string(REGEX MATCH
         "s  stage ([0-9]+) idle: [^;]*; goal red ([0-9]+)/[0-9]+ yellow ([0-9]+)/[0-9]+; carrying [0-9]+ red [0-9]+ yellow; money ([0-9]+)"
         first "${out}${err}")
  if(NOT first)
    fail("the restart shows no idle phase first:\n${out}${err}")
  endif()
  if(NOT CMAKE_MATCH_1 EQUAL 2 OR NOT CMAKE_MATCH_2 EQUAL red OR NOT CMAKE_MATCH_3 EQUAL yellow
     OR NOT CMAKE_MATCH_4 EQUAL money)
    fail("the record says stage 2, red ${red}, yellow ${yellow}, money ${money}; the restart "
         "shows: ${first}")
  endif()
else()
  if(NOT phase EQUAL 1)
    fail("killed in flight, the record says phase ${phase}, not the run (1)")
  endif()
  string(REGEX MATCH "s  stage ([0-9]+) (idle|run): [^\n]*" first "${out}${err}")
  if(NOT CMAKE_MATCH_1 EQUAL 2 OR NOT CMAKE_MATCH_2 STREQUAL "run")
    fail("the restart does not begin in stage 2's run phase: ${first}")
  endif()
  # The attempt the kill cut short is not counted twice.
  read_record(after)
  string(JSON jumps GET "${after}" stats jumpCountTotal)
  string(JSON completed GET "${after}" stats jumpCompleteCountTotal)
  if(NOT jumps EQUAL completed)
    fail("after the restart ${jumps} jumps are counted for ${completed} completed")
  endif()
endif()
file(STRINGS ${WORK}/resumed.jsonl lines)
list(GET lines 0 line)
check_line("${line}" 2)
