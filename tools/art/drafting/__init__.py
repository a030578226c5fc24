"""What the aircraft and ship scripts share: a flat-colour drawing, and the reader of their plan files."""
