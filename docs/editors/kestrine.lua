-- kestrine-lsp for C files in Neovim 0.7 and later (its built-in client).
-- One server for every C buffer; kestrine-lsp must be on PATH.
local kestrine_client
vim.api.nvim_create_autocmd('FileType', {
  pattern = { 'c', 'cpp' },
  callback = function(args)
    if not (kestrine_client and vim.lsp.get_client_by_id(kestrine_client)) then
      kestrine_client = vim.lsp.start_client({ name = 'kestrine', cmd = { 'kestrine-lsp' } })
    end
    vim.lsp.buf_attach_client(args.buf, kestrine_client)
  end,
})
