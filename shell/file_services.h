// The shell's file services in one public header: the file specification record and its
// helpers, the file streams with their typed readers and the byte order, opening files by
// their record, and the Save dialog by file kind. The topics keep their own headers
// inside the shell.
#pragma once

#include "shell/byte_order.h"
#include "shell/file_dialogs.h"
#include "shell/file_specs.h"
#include "shell/file_streams.h"
#include "shell/open_by_record.h"
