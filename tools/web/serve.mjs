// Serves the web build to the local network, and prints where to find it:
//
//   node serve.mjs FOLDER

import {networkInterfaces} from 'node:os';
import {createServer} from './server.mjs';

// Always the same, since a browser keeps the records by address and port.
const PORT = 8480;

createServer(process.argv[2]).on('error', (error) => {
  console.error(`Brimwald cannot be served on port ${PORT}: ${error.message}`);
  process.exit(1);
}).listen(PORT, '0.0.0.0', () => {
  const addresses = Object.values(networkInterfaces()).flat().filter((own) => own.family === 'IPv4' && !own.internal);
  for (const {address} of addresses) console.log(`On a phone in the same network, open http://${address}:${PORT}/`);
  if (addresses.length === 0) console.log('This computer is in no network, so no phone can reach it.');
  console.log(`On this computer, open http://localhost:${PORT}/\nCtrl+C stops the server.`);
});
