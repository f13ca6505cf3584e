/* A login response written to JSON and read back, through the installed
 * header and library. */
#include <stdio.h>
#include <string.h>

#include <velmora.h>

int main(void) {
    MessageHeader header;
    LoginRes_1002 login;
    char *text = NULL;
    void *block = NULL;
    int32_t length = 0, size = 0, status;
    const LoginRes_1002 *back;

    memset(&header, 0, sizeof header);
    header.Version = ProtocolVersion;
    header.Type = MessageResponse;
    header.Cmd = 0x1002;
    header.SeqNo = 7;
    strcpy(header.Name, "admin");

    memset(&login, 0, sizeof login);
    strcpy(login.UserName, "admin");
    login.ChannelRights[0] = 1;
    login.ChannelRights[1] = 3;
    login.LocalTalkRight = 1;

    status = Serialize(&header, &login, (int32_t)sizeof login, &text, &length);
    if (status != StatusOk) {
        fprintf(stderr, "Serialize failed: %d\n", (int)status);
        return 1;
    }
    printf("JSON (%d bytes with the NUL):\n%s\n", (int)length, text);

    status = Deserialize(text, length, &block, &size);
    FreeMemory(text);
    if (status != StatusOk) {
        fprintf(stderr, "Deserialize failed: %d\n", (int)status);
        return 1;
    }
    /* The block is the header followed by the record. */
    back = (const LoginRes_1002 *)((const unsigned char *)block + sizeof(MessageHeader));
    printf("decoded %d bytes: Cmd 0x%04X SeqNo %u, ResultCode %u, UserName \"%s\", "
           "rights %d %d, LocalTalkRight %u\n",
           (int)size, (unsigned)((const MessageHeader *)block)->Cmd,
           (unsigned)((const MessageHeader *)block)->SeqNo, (unsigned)back->ResultCode,
           back->UserName, (int)back->ChannelRights[0], (int)back->ChannelRights[1],
           (unsigned)back->LocalTalkRight);
    FreeMemory(block);
    return 0;
}
