"""One module per program, each with `build(source, out)`, and what they share."""
