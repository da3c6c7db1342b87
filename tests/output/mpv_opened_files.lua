-- SPDX-License-Identifier: MIT
-- Appends the path of every file that mpv opened, each followed by a NUL byte (a name may hold a
-- line feed), to the file that LYRANTEL_OPENED_FILES names, and goes on to the next entry at once
-- instead of playing this one.
local out = assert(io.open(os.getenv("LYRANTEL_OPENED_FILES"), "ab"))
mp.register_event("file-loaded", function()
    out:write(mp.get_property("path"), "\0")
    out:flush()
    mp.command("playlist-next force")
end)
