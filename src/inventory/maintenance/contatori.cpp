/*
 * Keeps the numbering rows of tb_mag_seq: builds their ids, and creates, reads, stores and raises
 * them. R_W_Contatore locks the row before reading it and creates it when missing; Alza_Contatore
 * is a read and a conditional store through it. Numbers are stored as text, so reads go through
 * Numero_Contatore.
 */
#include "inventory/maintenance/contatori.h"

#include "platform/db/connessione.h"
#include "platform/db/transaction_scope.h"
#include "platform/errors/errore.h"
#include "shell/numeri.h"

#include <cmath>
#include <limits>

namespace inventory::manutenzione {

QString Contatore_Inventario(const QString& inventario) {
  return QStringLiteral("tb_mag_inv_") + inventario;
}

QString Descrizione_Contatore(const QString& id) {
  // "tb_mag_inv_03" gives "Inventario 03".
  if (id.left(10) == QLatin1String("tb_mag_inv")) return QStringLiteral("Inventario ") + id.right(2);
  return QStringLiteral("Articoli");
}

long Numero_Contatore(const QVariant& valore) {
  if (valore.isNull()) return 0;
  const double numero = std::round(shell::Valore_Iniziale(valore.toString()));
  // Checked while still a double, because converting an out-of-range double to an integer is
  // undefined. 2147483647 passes, 2147483648 throws, even where long has 64 bits.
  if (numero > double(std::numeric_limits<int>::max()) || numero < double(std::numeric_limits<int>::min()))
    throw platform::Errore(platform::codici::Overflow);
  return long(numero);
}

void Crea_Contatore(platform::db::Connessione& connessione, const QString& scuola, const QString& id, long numero) {
  connessione.execute(QStringLiteral("INSERT INTO tb_mag_seq (fs_seq_sc, fs_seq_id, fs_seq_next, fs_seq_user, "
                                     "fs_seq_desc) VALUES (?, ?, ?, ?, ?)"),
                      {scuola, id, QString::number(numero), QStringLiteral("Administrator"),
                       Descrizione_Contatore(id)});
}

void R_W_Contatore(platform::db::Connessione& connessione, int Tp, const QString& Id_Sc, const QString& Id_In,
                   long& Ultimo) {
  platform::db::TransactionScope scope(connessione);
  // Read to be advanced: nobody else takes the same numbers until the caller's transaction ends.
  connessione.lockForUpdate(QStringLiteral("tb_mag_seq"), QStringLiteral("fs_seq_next"),
                            QStringLiteral("fs_seq_sc = ? AND fs_seq_id = ?"), {Id_Sc, Id_In});
  platform::db::Recordset rs = connessione.query(
      QStringLiteral("SELECT fs_seq_next FROM tb_mag_seq WHERE fs_seq_sc = ? AND fs_seq_id = ?"), {Id_Sc, Id_In});
  if (rs.eof()) {
    Crea_Contatore(connessione, Id_Sc, Id_In, Ultimo);
  } else if (Tp == 0) {
    Ultimo = Numero_Contatore(rs.value(0));
  } else {
    connessione.execute(QStringLiteral("UPDATE tb_mag_seq SET fs_seq_next = ? WHERE fs_seq_sc = ? AND fs_seq_id = ?"),
                        {QString::number(Ultimo), Id_Sc, Id_In});
  }
  scope.commit();
}

void Alza_Contatore(platform::db::Connessione& connessione, const QString& scuola, const QString& id, long numero) {
  // Spans both calls, so that the read and the store belong to one transaction even when the
  // caller has none open.
  platform::db::TransactionScope scope(connessione);
  // Starts at `numero` so that a missing row is created with it and the test below then writes
  // nothing. For `numero` 9, a stored 5 becomes 9 and a stored 12 stays.
  long letto = numero;
  R_W_Contatore(connessione, 0, scuola, id, letto);
  if (letto < numero) R_W_Contatore(connessione, 1, scuola, id, numero);
  scope.commit();
}

}  // namespace inventory::manutenzione
