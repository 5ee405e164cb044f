/*
 * Validates the detailed GoogleEarth.kml from tarnivo-convert against a subset schema with
 * libxml2, for several test exports. It also shows the check can fail by moving one element.
 * schemaErrors loads the schema, parses the document without network access and validates it.
 * Every message goes through collectError into one string, so a passing case compares equal to
 * empty text.
 */
#include "tests/support/CaseName.h"
#include "tests/support/ConvertCommandRun.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/TestFiles.h"

#include <gtest/gtest.h>
#include <libxml/parser.h>
#include <libxml/xmlschemas.h>

#include <cstdarg>
#include <cstdio>
#include <memory>
#include <string>

using namespace tarnivo;

// The detailed Earth document checked against the KML 2.2 schema: the part
// of the OGC schema that the document uses (tests/data/schema), element
// order and simple types included. Neither Debian nor npm ships the OGC
// schema files themselves.

namespace {

// One deleter for the four libxml2 object kinds, so each unique_ptr frees its object with the
// matching libxml2 call.
struct SchemaFree {
    void operator()(xmlSchema* schema) const { xmlSchemaFree(schema); }
    void operator()(xmlSchemaParserCtxt* context) const { xmlSchemaFreeParserCtxt(context); }
    void operator()(xmlSchemaValidCtxt* context) const { xmlSchemaFreeValidCtxt(context); }
    void operator()(xmlDoc* document) const { xmlFreeDoc(document); }
};

// Formats one libxml2 message and appends it to the string passed as the context pointer. A
// message longer than 1023 characters is cut, since vsnprintf stops at the buffer's end.
void collectError(void* errors, const char* format, ...)
{
    char text[1024];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
    *static_cast<std::string*>(errors) += text;
}

// The schema's complaints about document, empty when it is valid.
std::string schemaErrors(const std::string& document)
{
    std::string errors;
    const std::unique_ptr<xmlSchemaParserCtxt, SchemaFree> parser(
        xmlSchemaNewParserCtxt(testDataPath("schema/kml22-subset.xsd").c_str()));
    const std::unique_ptr<xmlSchema, SchemaFree> schema(xmlSchemaParse(parser.get()));
    if (!schema)
        return "the schema does not load";
    const std::unique_ptr<xmlDoc, SchemaFree> parsed(
        xmlReadMemory(document.data(), static_cast<int>(document.size()), "GoogleEarth.kml", nullptr, XML_PARSE_NONET));
    if (!parsed)
        return "not well-formed XML";
    // Declared last so it is destroyed first, before the schema it validates against.
    const std::unique_ptr<xmlSchemaValidCtxt, SchemaFree> validation(xmlSchemaNewValidCtxt(schema.get()));
    // Errors and warnings both go to collectError, so a warning alone also makes the result
    // non-empty.
    xmlSchemaSetValidErrors(validation.get(), collectError, collectError, &errors);
    // A failure that comes without any message still yields text, so it cannot pass as valid.
    if (xmlSchemaValidateDoc(validation.get(), parsed.get()) != 0 && errors.empty())
        errors = "invalid";
    return errors;
}

struct SchemaExport : NamedCase {
    const char* fileName; // below tests/data
};

class DetailedKmlSchema : public testing::TestWithParam<SchemaExport> { };

TEST_P(DetailedKmlSchema, DocumentIsValidKml22)
{
    const std::string folder = scratchFolder().string();
    const CommandRun run = convert({"--details", testDataPath(GetParam().fileName), "-o", folder});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(schemaErrors(readTestFile(folder + "/GoogleEarth.kml")), "");
}

INSTANTIATE_TEST_SUITE_P(Exports, DetailedKmlSchema,
    testing::Values(SchemaExport {"RealExport", "gpsbabel-netstumbler.kivel"},
        SchemaExport {"MixedClasses", "details_mixed_classes.kivel"},
        SchemaExport {"HostileSsidsFourHemispheres", "hostile_ssids_four_hemispheres.kivel"},
        SchemaExport {"CrLineEndsToTheLast", "cr_line_ends_to_the_last.kivel"},
        SchemaExport {"LeadingZeroDegrees", "leading_zero_degrees.kivel"}),
    CaseName());

// The schema is no rubber stamp: a placemark's elements out of order fail.
TEST(DetailedKmlSchema, RefusesElementsOutOfOrder)
{
    const std::string folder = scratchFolder().string();
    ASSERT_EQ(convert({"--details", testDataPath("details_mixed_classes.kivel"), "-o", folder}).status, 0);
    std::string document = readTestFile(folder + "/GoogleEarth.kml");
    const std::size_t styleUrl = document.find("<styleUrl>#open");
    // 11 is the length of "</styleUrl>". With the opening tag at 100 and the closing one at 140,
    // the element is the 51 characters from 100.
    const std::string element = document.substr(styleUrl, document.find("</styleUrl>", styleUrl) + 11 - styleUrl);
    document.erase(styleUrl, element.size());
    // After the erase, the element is put just before the first <Point> after where it stood,
    // which breaks the schema's element order.
    document.insert(document.find("<Point>", styleUrl), element);
    EXPECT_NE(schemaErrors(document), "");
}

} // namespace
