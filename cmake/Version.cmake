# The release of Blastfield and Graph_lib, in one place: the project and
# Graph_lib's folder added to another project on its own both take it from here.
set(BLASTFIELD_VERSION 1.1.0)
