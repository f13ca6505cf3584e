/* The road of one request: a client writes a live-view start request for two
 * channels, the device side reads it back. Built against the installed header
 * and library. */
#include <stdio.h>
#include <string.h>
#include <velmora.h>

int main(void) {
    MessageHeader header;
    RealPlayReq_1003 records[2];
    char* text = NULL;
    void* block = NULL;
    int32_t length = 0, size = 0, status, i, count;
    const MessageHeader* back;
    const RealPlayReq_1003* got;

    memset(&header, 0, sizeof header);
    header.Version = ProtocolVersion;
    header.Type = MessageRequest;
    header.Cmd = 0x1003;
    header.SeqNo = 42;
    strcpy(header.Name, "admin");

    memset(records, 0, sizeof records);
    records[0].Channel = 1;
    records[0].StreamType = 0;
    records[1].Channel = 2;
    records[1].StreamType = 1;

    /* Client side: header + 40 parameter bytes -> JSON text. */
    status = Serialize(&header, records, (int32_t)sizeof records, &text, &length);
    if (status != StatusOk) {
        fprintf(stderr, "Serialize failed: %d\n", (int)status);
        return 1;
    }
    printf("JSON (%d bytes with the NUL):\n%s\n", (int)length, text);

    /* Device side: JSON text -> header + records in one block. */
    status = Deserialize(text, length, &block, &size);
    FreeMemory(text);
    if (status != StatusOk) {
        fprintf(stderr, "Deserialize failed: %d\n", (int)status);
        return 1;
    }
    back = (const MessageHeader*)block;
    got = (const RealPlayReq_1003*)((const unsigned char*)block + sizeof(MessageHeader));
    count = (size - (int32_t)sizeof(MessageHeader)) / (int32_t)sizeof(RealPlayReq_1003);
    printf("decoded %d bytes: Version 0x%08X Type %d Cmd 0x%04X SeqNo %u Name \"%s\"\n", (int)size,
           (unsigned)back->Version, (int)back->Type, (unsigned)back->Cmd, (unsigned)back->SeqNo, back->Name);
    for (i = 0; i < count; ++i) {
        printf("  record %d: Channel %u StreamType %u\n", (int)i, (unsigned)got[i].Channel,
               (unsigned)got[i].StreamType);
    }
    FreeMemory(block);
    return 0;
}
