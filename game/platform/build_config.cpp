/*
 * Defines the one build configuration that each build fills before start.
 */
#include "build_config.h"

BuildConfig buildConfig;
