/* The public header compiled as C99: every function is called once. */
#include <stdio.h>
#include <string.h>

#include "velmora.h"

/* Each check returns its own nonzero number, so the exit status alone tells which call failed. The
   numbers do not follow the order of the code: 6 and 7 stand before 4 and 5. */
int main(void) {
    MessageHeader header;
    ResultOnly_8001 ack;
    char* text = NULL;
    char* tokens = NULL;
    void* block = NULL;
    int32_t length = 0;
    int32_t size = 0;
    uint32_t version = 0, revision = 0;

    memset(&header, 0, sizeof header);
    memset(&ack, 0, sizeof ack);
    header.Version = ProtocolVersion;
    header.Type = MessageResponse;
    header.Cmd = 0x8001;
    ack.ResultCode = 7;

    if (Serialize(&header, &ack, (int32_t)sizeof ack, &text, &length) != StatusOk) return 1;
    if (Deserialize(text, length, &block, &size) != StatusOk) return 2;
    /* The block is the 96-byte header with the record right behind it: 96 + 4 gives 100, and
       ResultCode is read at offset 96. */
    if (size != 100 || ((const ResultOnly_8001*)((const char*)block + 96))->ResultCode != 7) return 3;
    FreeMemory(text);
    FreeMemory(block);
    text = NULL;

    if (AlarmRequestSerialize("t1", 2, "alert=x", 7, &text, &length) != StatusOk) return 6;
    FreeMemory(text);
    if (AlarmResponseDeserialize("{\"badtokens\":[\"a\"]}", 1, &tokens, &length) != StatusOk) return 7;
    FreeMemory(tokens);

    GetVersion(&version, &revision);
    if (version != 0x14080612u || revision != 0x00070303u) return 4;
    if (FreeMemory(NULL) != StatusInvalidArgument) return 5;
    puts("c99 header ok");
    return 0;
}
