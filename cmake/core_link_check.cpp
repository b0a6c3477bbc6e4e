// The only source of the core link check (cmake/CoreSeam.cmake): the shared
// object is made of the whole core archives, so it needs nothing of its own.
