#include "loader.h"

#include "common/paths.h"
#include "platform/log.h"
#include "play/ball.h"
#include "screens/message.h"
