/* A judge list with no judges, just the closing ZZZZ row. */
ZZZZ,end
