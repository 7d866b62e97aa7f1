#pragma once
// The inputs of the KolbarS rows of DeparturesMessagesTest: included by it,
// after its Program and Quote and inside its unnamed namespace: it includes
// nothing itself (headers go at the top of DeparturesMessagesTest.cpp).
