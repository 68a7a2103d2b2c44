#pragma once

// The CUD of one employee (staff id 990001, released by school 9901 in December 2013) written into
// tb_sti_st_mod for the builders' tests, the scan state around it, and the control print open on
// a "|" file.

#include "prova_stampe.h"

#include "platform/db/connessione.h"
#include "returns/m770/scansione_770.h"
#include "returns/m770/stampa_770.h"

#include <QMap>
#include <QVariant>

namespace prova_m770 {

// Part A of the employee's record: fiscal code, surname, first name.
inline const QString kIdentita =
    QStringLiteral("DA001001VRDLGU70C12H501ZDA001002VERDI           DA001003LUIGI           ");

class ProvaCud : public ProvaStampe {
 protected:
  void SetUp() override {
    ProvaStampe::SetUp();
    s.Cud.Anno_Sel = QStringLiteral("2013");
    s.Cud.Id_Scuola = QStringLiteral("9901");
    s.Cud.Mese = QStringLiteral("12");
    s.Cud.Nuovo_Dipendente(QStringLiteral("990001"), QStringLiteral("VERDI"), QStringLiteral("LUIGI"));
    s.Titolo = kTitolo;
  }

  // One CUD field (a null QVariant stores Null).
  void campo(const QString& key2, const QString& gruppo, int id, const QString& sub, const QVariant& valore) {
    ambiente().connessione().execute(
        QStringLiteral(
            "INSERT INTO tb_sti_st_mod (fs_stm_dip_id, fs_stm_key, fs_stm_anno, fs_stm_anno_sel, "
            "fs_stm_mese, fs_stm_key1, fs_stm_key2, fs_stm_stbst_id, fs_stm_gru, fs_stm_stbcam_id, "
            "fs_stm_scam, fs_stm_cam_s) VALUES ('990001', '9901', '2014', '2013', '12', '0001', ?, '0002', "
            "?, ?, "
            "?, ?)"),
        {key2, gruppo, QStringLiteral("%1").arg(id, 4, 10, QLatin1Char('0')), sub, valore});
  }
  // A field of group "0002" (social security and annotations), sub-field 0001.
  void previdenziale(const QString& key2, int id, const QVariant& valore) {
    campo(key2, QStringLiteral("0002"), id, QStringLiteral("0001"), valore);
  }

  // The control print open on a "|" file, as the employees' job opens it with the box ticked.
  void rettifica() {
    s.Segnala_Err = true;
    stampa.Titolo = kTitolo;
    stampa.Prepara_Intestazione_Per_Errori(QStringLiteral("SCUOLA"), QStringLiteral("2013"),
                                           QStringLiteral("18/03/2014"));
    s.Riga_Chiusura = stampa.Righe_Intestazione[5];
    s.Operazioni.Stampa_Riga = [this](const QString& riga) {
      QString r = riga;
      stampa.Stampa_Riga(r);
    };
    fileStampa = prova.cartella() + QStringLiteral("/controllo.txt");
    host().answerSaveFile(fileStampa);
    ASSERT_TRUE(stampa.Apri_Dispositivo(2));
    stampa.PrRiga = 1;
  }
  // The lines of the control print after its caption line; the print is closed.
  QStringList righeStampa() {
    host().answerMessage(mb::Ok, QStringLiteral("Elaborazione terminata"));
    stampa.Chiudi_dispositivo();
    QStringList righe = QString::fromLatin1(leggiByte(fileStampa)).split(QStringLiteral("\r\n"));
    if (!righe.isEmpty()) righe.removeFirst();
    if (!righe.isEmpty() && righe.last().isEmpty()) righe.removeLast();
    return righe;
  }

  returns::m770::Scansione_770 s;
  returns::m770::Stampa_770 stampa{ambiente()};
  QString fileStampa;
};

// A record as one field a line (code and value), for golden files and readable failures.
inline QByteArray PerCampo(const QString& record) {
  QByteArray testo;
  for (qsizetype i = 0; i < record.size(); i += 24) testo += record.mid(i, 24).toUtf8() + "\n";
  return testo;
}

}  // namespace prova_m770
