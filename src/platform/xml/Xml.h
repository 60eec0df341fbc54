#pragma once

// The node layer in one include: documents, node objects, lists and the declaration macros.
#include "platform/xml/XmlDeclare.h"
#include "platform/xml/XmlDocument.h"
#include "platform/xml/XmlError.h"
#include "platform/xml/XmlList.h"
#include "platform/xml/XmlNode.h"
