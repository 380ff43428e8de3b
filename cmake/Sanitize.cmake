# Sanitizer flags for BLASTFIELD_SANITIZE (filled in with the reliability work).
