# Runs oiljet with publishing settings from a file: a broken file stops start-up with one error
# line naming the file; a file with ids and keys (and resources whose analytics settings hold the
# analytics game and secret keys) runs, records what the services would have been sent in
# analytics.jsonl, and no key or token shows in the output, analytics.jsonl or the saved record.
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
set(resources ${SOURCE}/resources)
if(NOT CASE STREQUAL "broken")
  # The shipped resources with the analytics service's keys set.
  file(COPY ${SOURCE}/resources DESTINATION ${WORK})
  set(resources ${WORK}/resources)
  file(WRITE ${resources}/lumbrapublishing/GameAnalyticsSettings.json
       "{\"gameAnalyticsIosGameKey\": \"ios-game-secret-3\", \"gameAnalyticsIosSecretKey\": \"ios-secret-secret-4\",
    \"gameAnalyticsAndroidGameKey\": \"android-game-secret-5\", \"gameAnalyticsAndroidSecretKey\": \"android-secret-secret-6\"}")
endif()
execute_process(COMMAND ${OILJET} --headless --development --frames 90 --resources ${resources}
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
file(READ ${WORK}/data/prefs.json prefs)
if(prefs MATCHES "secret")
  message(FATAL_ERROR "a key or token was saved:\n${prefs}")
endif()
foreach(expect "\"kind\":\"progression\",\"status\":\"Start\",\"progress\":\"1\""
               "\"kind\":\"loaded\",\"adType\":\"interstitial\",\"placement\":\"inter-unit-a1b2\""
               "\"kind\":\"start\",\"environment\":\"sandbox\""
               "\"service\":\"analytics\",\"kind\":\"initialize\",\"keysSet\":true")
  string(FIND "${record}" "${expect}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the record lacks ${expect}:\n${record}")
  endif()
endforeach()
