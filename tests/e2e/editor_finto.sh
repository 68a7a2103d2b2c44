#!/bin/sh
# Stands for the person's text editor in the end-to-end tests: appends one statement to the
# command file it is given, as someone typing a correction would.
printf '%s\r\n' "UPDATE tb_cnt_prgatt SET fs_prgatt_den = 'Laboratorio musicale e corale' WHERE fs_prgatt_sc = '0005' AND fs_prgatt_aggr_id = 'P' AND fi_prgatt_id = 7" >> "$1"
