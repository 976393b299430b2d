# Runs oiljet with publishing settings from a file: a broken file stops start-up with one error
# line naming the file; a file with ids and keys runs, records what the services would have been
# sent in analytics.jsonl, and no key or token shows in the output or the record.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(settings ${WORK}/publishing.json)
if(CASE STREQUAL "broken")
  file(WRITE ${settings} "{\"maxSDKKey\": \"sdk-secret-1")
else()
  file(WRITE ${settings} "{\"maxSDKKey\": \"sdk-secret-1\", \"adjustAppToken\": \"token-secret-2\",
    \"maxAndroidInterstitialAdUnitId\": \"inter-unit-a1b2\", \"maxAndroidBannerAdUnitId\": \"banner-unit-c3d4\",
    \"showBannerAd\": true, \"standIn\": {\"initializeSeconds\": 0.2, \"loadSeconds\": 0.5}}")
endif()
execute_process(COMMAND ${OILJET} --headless --development --frames 90 --resources ${SOURCE}/resources
                        --data-dir ${WORK}/data --publishing-settings ${settings}
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if("${out}${err}" MATCHES "secret")
  message(FATAL_ERROR "a key or token was printed for ${CASE}:\n${out}${err}")
endif()
if(CASE STREQUAL "broken")
  if(code EQUAL 0)
    message(FATAL_ERROR "oiljet exited 0 with broken publishing settings:\n${out}${err}")
  endif()
  string(FIND "${err}" "publishing.json' is not valid JSON" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the error does not name the settings file:\n${err}")
  endif()
  return()
endif()
if(NOT code EQUAL 0)
  message(FATAL_ERROR "oiljet exited ${code} with publishing settings:\n${out}${err}")
endif()
file(READ ${WORK}/data/analytics.jsonl record)
if(record MATCHES "secret")
  message(FATAL_ERROR "a key or token was recorded:\n${record}")
endif()
foreach(expect "\"kind\":\"progression\",\"status\":\"Start\",\"progress\":\"1\""
               "\"kind\":\"loaded\",\"adType\":\"interstitial\",\"placement\":\"inter-unit-a1b2\""
               "\"kind\":\"start\",\"environment\":\"sandbox\"")
  string(FIND "${record}" "${expect}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the record lacks ${expect}:\n${record}")
  endif()
endforeach()
